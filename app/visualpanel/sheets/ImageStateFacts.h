#pragma once

#include "app/framework/pictures/PictureCtrl.h"
#include "datamodel/core/panel/VisualPanelImageInfo.h"

#include <QLocale>
#include <QString>

#include <optional>

/// Shows a state of a library image: its picture, and its width, height and data size in the fields beside it. A
/// missing state, or one without a picture, clears them all and gives false.
template <typename Field>
bool g_fShowImageState(const CVisualPanelImageState* state, CPictureCtrl& picture, Field& width, Field& height,
                       Field& dataSize)
{
    if (!state || !state->IsValid()) {
        for (Field* field : {&width, &height, &dataSize})
            field->clear();
        picture.LoadFromData({}, {});
        return false;
    }
    width.setText(QString::number(state->SizeImage.width()));
    height.setText(QString::number(state->SizeImage.height()));
    dataSize.setText(
        picture.locale().formattedDataSize(state->StreamData.size(), 1, QLocale::DataSizeTraditionalFormat));
    picture.SetTransparentColor(state->Transparent ? std::optional(state->TransparentColor) : std::nullopt);
    picture.LoadFromData(state->MimeType, state->StreamData);
    return true;
}
