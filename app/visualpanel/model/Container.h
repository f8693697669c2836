#pragma once

#include "catalogue/records/DataType.h"
#include "platform/Font.h"

#include <QSize>
#include <QString>

class CCairo;
class CControl;
class CNumeric;
class CVisualPanelCtx;
class CVisualPanelImageInfo;

/// All that a panel object knows of its panel. Element tags are passed as the objects hold them; the panel splits
/// them (g_fSplitElementTag).
class CContainer
{
public:
    virtual ~CContainer() = default;

    /// The whole panel for none.
    virtual void RepaintObject(const CControl* object) = 0;
    virtual QSize GetPanelSize() const = 0;
    /// Null when there is no panel behind the container.
    virtual CVisualPanelCtx* GetSettings() const = 0;
    /// Shows another panel by its name; false where that is not possible.
    virtual bool SwitchToPanel(const QString& name) = 0;

    /// The object that takes the keyboard while the panel runs.
    virtual void SetFocusObject(CControl* object) = 0;
    virtual void ReleaseFocus() = 0;

    /// True while the panel is designed, false while it runs.
    virtual bool IsEditMode() const = 0;
    /// Whether live values come from the PLC.
    virtual bool IsMonitoring() const = 0;

    /// Null while the panel has no window to draw on.
    virtual CCairo* GetRenderer() const = 0;
    /// The panel's label font.
    virtual tagFont GetDefaultFont() const = 0;

    /// Whether the panel holds the mouse.
    virtual bool GetCapture() const = 0;
    /// Takes the mouse for the panel; returns whether it held it already.
    virtual bool SetCapture() = 0;
    virtual void ReleaseCapture() = 0;

    /// An image of the project's libraries by its full name ("System\<library>\<index>"), or null.
    virtual const CVisualPanelImageInfo* GetImage(const QString& fullName) const = 0;
    /// Tells the user that a picture of that image cannot be drawn. Objects say so while they draw: the panel says it
    /// once for each image, after the current event.
    virtual void ReportBrokenPicture(const QString& fullName) = 0;
    virtual CControl* FindObject(int objectId) const = 0;

    /// Whether the last reading brought a value of the element.
    virtual bool HasElementValue(const QString& tag) const = 0;
    /// False, with `value` untouched, when there is no value or it is empty.
    virtual bool GetElementValue(const QString& tag, QString& value) const = 0;
    /// Sends the value to the PLC, once the element and the value have passed the checks of writing.
    virtual bool WriteElementValue(const QString& tag, const QString& value) = 0;
    /// Lets the user write, force or release the numeric object's element, in a modal dialog.
    virtual void OpenElementWriteDialog(CNumeric& numeric) = 0;

    /// Runs the property sheet of the object's kind on it, modally; true when it was closed with OK.
    virtual bool EditProperties(CControl& object) = 0;

    /// The types in which the project's PLC can read the element; none for a text that names no element.
    virtual DataTypes GetAllowedTypes(const QString& element) const = 0;
};
