#pragma once

#include "app/services/Prompts.h"

#include <QStringList>

#include <deque>

/// Writes down what is said and asked, and answers the questions from a list; one that finds the list empty is
/// answered as a closed box would be.
class CScriptedPrompts : public IPrompts
{
public:
    void Inform(const QString& text) override { said << "Inform " + text; }
    void Warn(const QString& text) override { said << "Warn " + text; }
    void ShowError(const QString& text) override { said << "Error " + text; }
    bool AskYesNo(const QString& question) override { return Ask(question) == Answer::Yes; }
    bool AskOkCancel(const QString& question, PromptIcon) override { return Ask(question) == Answer::Yes; }
    Answer AskYesNoCancel(const QString& question) override { return Ask(question); }
    bool AskBeforeMoving(const QString& question) override { return Ask(question) == Answer::Yes; }
    QString ChooseFileToOpen(const QString&, const QString&, const QString&) override { return {}; }
    QString ChooseFileToSave(const QString&, const QString&, const QString&, const QString&) override { return {}; }

    std::deque<Answer> answers;
    QStringList said;

private:
    Answer Ask(const QString& question)
    {
        said << "Ask " + question;
        if (answers.empty())
            return Answer::Cancel;
        const Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
};
