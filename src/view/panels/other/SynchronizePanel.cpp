/*
 * Builds the row of three actions and keeps hold of the upload button, which depends on the user's
 * style.
 */
#include "view/panels/other/SynchronizePanel.h"

#include "view/panels/base/Cells.h"

namespace tavelo {

SynchronizePanel::SynchronizePanel(int topButtons, int widthButtons) : BasePanel(topButtons, widthButtons) {
    const std::initializer_list<Choice> choices = {
        {TaveloTheme::SYNCHRONIZE_DOWNLOAD_BUTTON, "button_synchronize_download",
         TaveloEvent(TaveloEvent::SYNCHRONIZE_DOWNLOAD)},
        {TaveloTheme::SYNCHRONIZE_UPLOAD_BUTTON, "button_synchronize_upload",
         TaveloEvent(TaveloEvent::SYNCHRONIZE_UPLOAD)},
        {TaveloTheme::SYNCHRONIZE_DEFAULT_BUTTON, "button_synchronize_default",
         TaveloEvent(TaveloEvent::SYNCHRONIZE_DEFAULT)},
    };
    // Counted from 0 in `choices`, so 1 is upload. If the order changes, setUiStyle() would act on
    // another button.
    _uploadButton = addChoiceRow(*this, _actions, choices).at(1);
}

void SynchronizePanel::setUiStyle(UIStyle style) {
    setOffered(*_uploadButton, style == UIStyle::UI_TEACHER);
}

} // namespace tavelo
