#pragma once

#include "app/framework/geometry/PanelDrawing.h"
#include "app/framework/render/Cairo.h"
#include "app/visualpanel/model/Container.h"
#include "app/visualpanel/model/Control.h"
#include "datamodel/core/panel/VisualPanelImageInfo.h"

#include <QWidget>

#include <functional>
#include <map>

/// A panel for objects under test: its answers are fields to set, and what the objects ask of it is recorded.
class CFakeContainer : public CContainer
{
public:
    void RepaintObject(const CControl* object) override { repaints.push_back(object); }
    QSize GetPanelSize() const override { return panelSize; }
    CVisualPanelCtx* GetSettings() const override { return settings; }
    bool SwitchToPanel(const QString& name) override { return switchedTo.push_back(name), false; }
    /// As the panel does, the object that loses the focus and the one that gains it are told.
    void SetFocusObject(CControl* object) override;
    void ReleaseFocus() override { SetFocusObject(nullptr); }
    bool IsEditMode() const override { return editMode; }
    bool IsMonitoring() const override { return monitoring; }
    CCairo* GetRenderer() const override { return renderer; }
    tagFont GetDefaultFont() const override { return defaultFont; }
    bool GetCapture() const override { return captured; }
    bool SetCapture() override { return std::exchange(captured, true); }
    void ReleaseCapture() override { captured = false; }
    const CVisualPanelImageInfo* GetImage(const QString& fullName) const override;
    void ReportBrokenPicture(const QString& fullName) override { brokenPictures.push_back(fullName); }
    CControl* FindObject(int objectId) const override;
    bool HasElementValue(const QString& tag) const override { return values.contains(tag); }
    bool GetElementValue(const QString& tag, QString& value) const override;
    bool WriteElementValue(const QString& tag, const QString& value) override;
    void OpenElementWriteDialog(CNumeric& numeric) override { writeDialogs.push_back(&numeric); }
    DataTypes GetAllowedTypes(const QString& element) const override { return allowedTypes(element); }
    bool EditProperties(CControl& object) override { return edited.push_back(&object), editAccepted; }

    /// X, Y, M, S and word bits are bits; any other text is a word of every type.
    static DataTypes BitsByName(const QString& element);

    /// An image of the libraries whose states are 8 × 8 pictures of one colour each.
    CVisualPanelImageInfo& AddSolidImage(const QString& fullName,
                                         std::initializer_list<std::pair<int, tagColor>> states);

    QSize panelSize{800, 600};
    CVisualPanelCtx* settings = nullptr;
    bool editMode = false;
    bool monitoring = true;
    CCairo* renderer = nullptr;
    tagFont defaultFont = g_fGetDefaultLabelFont();
    bool captured = false;
    std::map<QString, CVisualPanelImageInfo> images;
    std::map<int, CControl*> objects;
    std::map<QString, QString> values;
    std::function<DataTypes(const QString&)> allowedTypes = BitsByName;

    std::vector<const CControl*> repaints;
    std::vector<QString> switchedTo;
    std::vector<QString> brokenPictures;
    CControl* focus = nullptr;
    std::vector<std::pair<QString, QString>> writes;
    std::vector<const CNumeric*> writeDialogs;
    std::vector<CControl*> edited;
    bool editAccepted = false;
};

/// A PNG file of 8 × 8 pixels of the colour.
QByteArray g_fSolidPng(tagColor color);

/// The colour of a pixel.
tagColor g_fColorAt(const QImage& picture, int x, int y);

/// A window to draw objects on, through the raster renderer, and what it showed.
class CPanelCanvas : public QWidget
{
public:
    explicit CPanelCanvas(QSize size = {200, 200});

    /// Clears to white, runs the drawing and keeps the picture.
    QImage Draw(const std::function<void()>& drawing);

    const std::unique_ptr<CCairo> renderer;

private:
    void paintEvent(QPaintEvent* event) override;

    std::function<void()> m_drawing;
};

/// An object whose stored form can never be written, as when its state cannot be put into words.
class CUnwritableControl : public TControl<CUnwritableControl>
{
public:
    CUnwritableControl(CContainer* container, int objectId) : TControl(container, ObjectType::Rectangle, objectId) {}
    bool SaveXml(CXmlStorer&) const override { return false; }
};
