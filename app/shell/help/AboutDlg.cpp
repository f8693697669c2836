/*
 * Gathers facts about the system, Qt, the locale and the OpenGL driver into plain text once, while
 * the dialog is being built, and shows them read-only under the program's name. The OpenGL lines
 * come from a short-lived context of their own, and a failure there leaves placeholder words
 * instead of stopping the dialog. The finished text is then measured, so that the dialog opens
 * large enough to show it.
 */
#include "app/shell/help/AboutDlg.h"

#include "app/framework/SettingDefaults.h"
#include "app/framework/render/opengl/CairoOGL.h"
#include "app/services/commands/CommandTable.h"
#include "datamodel/core/ConfigPersist.h"
#include "datamodel/core/xml/XmlLoader.h"
#include "platform/Program.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QtMath>

namespace {

constexpr char Unknown[] = "unknown";
constexpr int IconSize = 64;

struct tagOpenGLInfo
{
    QString version = Unknown;
    QString renderer = Unknown;
    QString vendor = Unknown;
};

// The driver answers only while a context is current, so this makes one with an offscreen surface,
// which needs no visible window. If either step fails, the result keeps its defaults and all three
// lines read "unknown".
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
        // glGetString returns null on an error, which must not reach fromLatin1 as if it were a
        // text.
        return QString::fromLatin1(value ? reinterpret_cast<const char*>(value) : Unknown);
    };
    const tagOpenGLInfo info{text(GL_VERSION), text(GL_RENDERER), text(GL_VENDOR)};
    // Releases the context before the surface goes: locals are destroyed in reverse order, so the
    // surface is destroyed first.
    context.doneCurrent();
    return info;
}

/// Support reads these lines, so they are the same in every language.
QString ServiceReport()
{
    const tagOpenGLInfo openGL = ProbeOpenGL();
    QStringList lines = {
        QString("System, %1, %2 %3, %4")
            .arg(QSysInfo::prettyProductName(), QSysInfo::kernelType(), QSysInfo::kernelVersion(),
                 QSysInfo::currentCpuArchitecture()),
        QString("Qt, %1, platform: %2").arg(qVersion(), QGuiApplication::platformName()),
        QString("Locale, %1, system: %2").arg(QLocale().name(), QLocale::system().name()),
        QString("XML reader, %1").arg(CreateXmlLoader() ? "ok" : "err"),
        QString("Drawing, QPainter (raster)"),
        "GL_VERSION, " + openGL.version,
        "GL_RENDERER, " + openGL.renderer,
        "GL_VENDOR, " + openGL.vendor,
    };
    // The description depends on the user's acceleration setting, unlike the GL lines above, which
    // come from the probe.
    lines << CarioOGLLib::CCairoOGL::DescribeBackEnd(CConfigPersist::ReadFlag(Setting::Acceleration3D));
    return lines.join('\n') + '\n';
}

/// Room for every line of the report unbroken, as far as the screen allows: support reads it line by line.
QSize ReportSize(const QPlainTextEdit& report)
{
    // Measures with the widget's own font, so the text and the font must be set before this is
    // called.
    const QFontMetrics metrics(report.font());
    const QStringList lines = report.toPlainText().split('\n', Qt::SkipEmptyParts);
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // Frame and document margin count on both sides; one average character is added as slack.
    const int margins =
        2 * (report.frameWidth() + qCeil(report.document()->documentMargin())) + metrics.averageCharWidth();
    // The scroll bar still has its place when the screen is too small for the whole report.
    const int scrollBar = report.verticalScrollBar()->sizeHint().width();
    // With 1920 by 1040 available, the report gets at most 1440 by 780.
    const QSize room = report.screen()->availableSize() * 3 / 4;
    // Two spare lines are added to the height, so ten lines ask for twelve line spacings. The cut
    // to the screen comes last and applies to width and height separately.
    return QSize(widest + margins + scrollBar, int(lines.size() + 2) * metrics.lineSpacing() + margins).boundedTo(room);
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
    auto* note = new QLabel(tr("What this computer offers, for support: the system, the Qt libraries, the locale, "
                               "and the drawing and OpenGL drivers in use."));
    note->setWordWrap(true);
    auto* report = new QPlainTextEdit(ServiceReport());
    report->setObjectName("serviceReport");
    report->setReadOnly(true);
    // As a minimum size this also enters the layout's size hint, from which the dialog takes its
    // opening size below.
    report->setMinimumSize(ReportSize(*report));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    // The widgets are created without a parent; adding them to the dialog's layout makes the
    // dialog their owner.
    auto* grid = new QGridLayout(this);
    grid->setSpacing(12);
    grid->addWidget(icon, 0, 0);
    grid->addWidget(name, 0, 1);
    grid->addWidget(note, 1, 0, 1, 2);
    grid->addWidget(report, 2, 0, 1, 2);
    grid->addWidget(buttons, 3, 0, 1, 2);
    // Extra width goes to the column of the name, so the icon keeps to the left edge.
    grid->setColumnStretch(1, 1);
    buttons->setFocus();
    // Takes the larger value in each direction: a hint of 700 by 300 opens at 700 by 400.
    resize(sizeHint().expandedTo({520, 400}));
}
