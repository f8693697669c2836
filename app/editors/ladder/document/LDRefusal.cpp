/*
 * Turns a refusal code into the sentence that the user reads. A fixed table pairs every enumerator
 * with its English text, and the text is translated on the way out, so code that refuses a change
 * only has to pass an enumerator along. Nothing here decides whether a change is allowed.
 */
#include "app/editors/ladder/document/LDRefusal.h"

#include <QCoreApplication>

// Gives a complete sentence, to be shown as it is. A new enumerator needs an entry in the table
// below, since the compiler does not notice a missing one.
QString RefusalText(LDRefusal refusal)
{
    // Built once, on the first call. It holds the source texts and not their translations:
    // QT_TRANSLATE_NOOP only marks a literal for the translation tools and leaves it unchanged.
    // Translated strings kept here would stay in the language of the first call.
    static const std::map<LDRefusal, const char*> texts = {
        {LDRefusal::NotALadderElement,
         QT_TRANSLATE_NOOP("CLDDoc", "This instruction is not used in ladders. Draw the branch with lines instead.")},
        {LDRefusal::PastLastColumn,
         QT_TRANSLATE_NOOP("CLDDoc",
                           "The instruction would reach past the last column. Enter it further to the left.")},
        {LDRefusal::RightOfOutput, QT_TRANSLATE_NOOP("CLDDoc", "Nothing can be placed to the right of an output.")},
        {LDRefusal::OutputNotLast,
         QT_TRANSLATE_NOOP("CLDDoc", "An output must be the last element of its row. Delete the elements and lines to "
                                     "its right first.")},
        {LDRefusal::NoRoomToShift,
         QT_TRANSLATE_NOOP("CLDDoc",
                           "There is no room to insert here: an element would be pushed past the last column.")},
        {LDRefusal::SecondTrans,
         QT_TRANSLATE_NOOP("CLDDoc", "This ladder has a TRANS already, and can have only one.")},
        {LDRefusal::LineEndsInsideElement,
         QT_TRANSLATE_NOOP("CLDDoc", "The vertical line would end inside an element of the row below.")},
        {LDRefusal::CommentInsideRung,
         QT_TRANSLATE_NOOP("CLDDoc", "A comment line cannot be put between rows that vertical lines join, since it "
                                     "would cut them apart. Put it above the rung.")},
        {LDRefusal::RowsInsideRung,
         QT_TRANSLATE_NOOP("CLDDoc", "Rows cannot be inserted between rows that vertical lines join, since that would "
                                     "cut them apart. Paste above or below the rung, or over it.")},
        {LDRefusal::NoRowLeft,
         QT_TRANSLATE_NOOP("CLDDoc", "The ladder has no room for another row. Delete rows that are not needed.")},
        {LDRefusal::OutputAgainstContact,
         QT_TRANSLATE_NOOP("CLDDoc", "An output and a contact cannot replace each other. Delete the element first.")},
        {LDRefusal::CompareAgainstContact,
         QT_TRANSLATE_NOOP("CLDDoc",
                           "A comparison and a contact cannot replace each other. Delete the element first.")},
        {LDRefusal::CannotReplace, QT_TRANSLATE_NOOP("CLDDoc", "This instruction cannot replace an element.")},
        {LDRefusal::NoVerifier,
         QT_TRANSLATE_NOOP("CLDDoc", "The instruction cannot be checked, because no PLC model is loaded.")},
        {LDRefusal::InstructionWouldChange,
         QT_TRANSLATE_NOOP("CLDDoc", "Replacing can change the operands of an instruction, but not the instruction.")},
        {LDRefusal::ClipDoesNotFit,
         QT_TRANSLATE_NOOP("CLDDoc", "The copied block does not fit here. Paste it further to the left.")},
        {LDRefusal::ClipUnreadable, QT_TRANSLATE_NOOP("CLDDoc", "The ladder on the clipboard cannot be read.")},
        {LDRefusal::ClipboardFailed, QT_TRANSLATE_NOOP("CLDDoc", "The clipboard did not take the copy. Try again.")},
    };
    // The context has to be the "CLDDoc" that the entries are marked with, or no translation is
    // found and the English text comes back. at() throws std::out_of_range for a refusal that has
    // no entry.
    return QCoreApplication::translate("CLDDoc", texts.at(refusal));
}
