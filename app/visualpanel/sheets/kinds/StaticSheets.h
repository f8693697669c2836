#pragma once

#include "app/visualpanel/sheets/TabSheet.h"
#include "app/visualpanel/sheets/TextLookFields.h"

class CLabelTextEdit;
class CPictureCtrl;
class CShapeButton;
class CStaticImage;
class CStaticText;
class CVisualPanelImageInfo;
class QCheckBox;
class QComboBox;
class QLineEdit;

/// Which image of the libraries a static image shows, and which of its states, with a preview and the state's size.
/// The object may take the size of the chosen state. It never refuses.
class CDlgStaticImageGeneral : public CDlgTabPage
{
    Q_OBJECT

public:
    CDlgStaticImageGeneral(CDlgTabSheet& sheet, CStaticImage& image);

    bool Validate(bool checkOnly) override;

private:
    const CVisualPanelImageInfo* Image() const;
    /// Lists the states of the chosen image and selects `state`, else the first.
    void FillStates(int state);
    void ShowState();

    CStaticImage& m_object;
    QLineEdit* m_imageName;
    CShapeButton* m_chooser;
    QComboBox* m_states;
    QCheckBox* m_sizeToImage;
    QLineEdit* m_width;
    QLineEdit* m_height;
    QLineEdit* m_dataSize;
    CPictureCtrl* m_picture;
};

/// The text of a static text, its font, colour, alignment and blinking. An empty text is refused.
class CDlgStaticTextGeneral : public CDlgTabPage
{
    Q_OBJECT

public:
    CDlgStaticTextGeneral(CDlgTabSheet& sheet, CStaticText& text);

    bool Validate(bool checkOnly) override;
    void UpdateControls() override;

private:
    CStaticText& m_object;
    CTextLookFields m_look;
    QComboBox* m_blinking;
    CLabelTextEdit* m_content;
};

class CDlgStaticImage : public CDlgTabSheet
{
    Q_OBJECT

public:
    CDlgStaticImage(CStaticImage& image, tagSheetServices services, QWidget* parent = nullptr);
};

class CDlgStaticText : public CDlgTabSheet
{
    Q_OBJECT

public:
    CDlgStaticText(CStaticText& text, tagSheetServices services, QWidget* parent = nullptr);
};
