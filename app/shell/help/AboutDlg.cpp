#include "app/shell/help/AboutDlg.h"

#include "app/framework/render/opengl/CairoOGL.h"
#include "app/services/commands/CommandTable.h"
#include "datamodel/core/xml/XmlLoader.h"
#include "platform/Program.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOperatingSystemVersion>
#include <QPlainTextEdit>

namespace {

constexpr char Unknown[] = "unknown";
constexpr int IconSize = 64;

struct tagOpenGLInfo
{
    QString version = Unknown;
    QString extensions = Unknown;
};

tagOpenGLInfo ProbeOpenGL()
{
    QOpenGLContext context;
    if (!context.create())
        return {};
    QOffscreenSurface surface;
    surface.create();
    if (!context.makeCurrent(&surface))
        return {};
    const auto text = [&](GLenum name) {
        const GLubyte* value = context.functions()->glGetString(name);
        return QString::fromLatin1(value ? reinterpret_cast<const char*>(value) : Unknown);
    };
    const tagOpenGLInfo info{text(GL_VERSION), text(GL_EXTENSIONS)};
    context.doneCurrent();
    return info;
}

QString LocaleLine()
{
    constexpr int Unlisted = 0x1000;
    const QHash<QString, int> ids = {{"en-US", 0x409}, {"en-GB", 0x809}, {"zh-CN", 0x804}, {"zh-TW", 0x404}};
    const QLocale locale = QLocale::system();
    const QString name = locale.language() == QLocale::C ? Unknown : locale.name().replace('_', '-');
    return QString("LCID, 0x%1, name: %2").arg(ids.value(name, Unlisted), 0, 16).arg(name);
}

/// Support reads these lines, so they are the same in every language.
QString ServiceReport()
{
    const bool windows7 = QOperatingSystemVersion::current() >= QOperatingSystemVersion::Windows7;
    const tagOpenGLInfo openGL = ProbeOpenGL();
    QStringList lines = {QString("Windows7, bool: %1").arg(windows7 ? "true" : "false"), LocaleLine(),
                         QString("IXMLDOMDocument2, %1").arg(CreateXmlLoader() ? "ok" : "err")};
    for (const char* absent : {"ID2D1Factory", "IDWriteFactory", "IWICImagingFactory", "IDirect3D9"})
        lines << QString("%1, err").arg(absent);
    lines << "GL_VERSION, " + openGL.version << "GL_EXTENSIONS, " + openGL.extensions;
    lines << CarioOGLLib::CCairoOGL::DescribeBackEnd();
    return lines.join("\r\n") + "\r\n";
}

} // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("About %1").arg(ProductName));
    auto* icon = new QLabel;
    icon->setObjectName("programIcon");
    icon->setPixmap(NamedIcon("application").pixmap(IconSize));
    auto* name = new QLabel(
        QString("<h2>%1 %2</h2>%3").arg(ProductName, ProgramVersionText(), tr("Programming for QL series PLCs")));
    auto* note = new QLabel(tr("What this computer offers, for support. The Windows graphics services read \"err\" "
                               "here; the program does not need them."));
    note->setWordWrap(true);
    auto* report = new QPlainTextEdit(ServiceReport());
    report->setObjectName("serviceReport");
    report->setReadOnly(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* grid = new QGridLayout(this);
    grid->setSpacing(12);
    grid->addWidget(icon, 0, 0);
    grid->addWidget(name, 0, 1);
    grid->addWidget(note, 1, 0, 1, 2);
    grid->addWidget(report, 2, 0, 1, 2);
    grid->addWidget(buttons, 3, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    buttons->setFocus();
    resize(520, 400);
}
