#pragma once
// A name field that takes only what the game's files can hold: a letter the
// code page has no place for (an emoji, "Ł") is refused at the keyboard, so
// the name the player sees is the name a save gives back.
#include <QValidator>
#include <string>

#include "common/text_code_page.h"

namespace kirivo::ui {

class StorableTextValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override {
        const std::string text = input.toStdString();
        return KeepStorableText(text) == text ? Acceptable : Invalid;
    }
};

}  // namespace kirivo::ui
