// What the message box's style word means, and where its parts go, decided without a window.
//
// The style word is laid out like the system message box's flags: the low four bits choose the button set
// (0 to 6 the system's sets, 7 the program's own Fix and Close set, anything else no buttons at all), the next
// four bits the icon (MB_ICONERROR, MB_ICONWARNING, MB_ICONINFORMATION; any other value none); the other
// bits are ignored. The answer is the system's dialog-result code of the button chosen.
//
// Every button carries one of three commands: IDOK (the first button; also Enter when no button has the
// focus), kSecondButtonCommand, or IDCANCEL (the third button; also Esc and Alt+F4). Each set says which
// answer each command gives, so Esc in a set without a third button answers 0, as the system's sets
// always have. Sizes are device pixels for ScreenDpi and the current language's metrics.
#pragma once

#include "uikit/controls/ControlBounds.h"

#include <windows.h>

#include <vector>

inline constexpr UINT kSecondButtonCommand = 1845;
// The label that holds what a message dialog says: the message box's, the prompt's and the multipick
// dialog's text.
inline constexpr UINT kMessageTextId = 1844;

enum class MessageIcon
{
    None,
    Error,
    Warning,
    Information,
};

struct MessageButton
{
    UINT textId;
    UINT command; // IDOK, kSecondButtonCommand or IDCANCEL
};

struct MessageButtonSet
{
    std::vector<MessageButton> buttons; // left to right; the first is the primary one
    int okAnswer = 0;                   // command IDOK
    int secondAnswer = 0;               // command kSecondButtonCommand
    int cancelAnswer = 0;               // command IDCANCEL
    bool fixClose = false;              // the Fix and Close set: a heading and a wider box

    // The answer to one of the three commands; nothing for another command.
    bool AnswerTo(UINT command, int& answer) const noexcept;
};

MessageButtonSet ButtonSetOfStyle(UINT style);
MessageIcon IconOfStyle(UINT style) noexcept;

// The size of a box whose text measures textExtent as one line (line breaks not honoured): the base size
// M(MessageBoxWidth) x M(MessageBoxHeight), grown for long texts, M(FixCloseExtraWidth) wider for Fix and Close.
SIZE MessageBoxSize(SIZE textExtent, bool fixClose);

// The buttons' places in a box of the size, in the order of the set's buttons.
std::vector<ControlBounds> MessageButtonBounds(UINT style, SIZE box);

struct MessageTextBounds
{
    ControlBounds heading; // Fix and Close only
    ControlBounds message;
};
MessageTextBounds MessageTextPlaces(bool withHeading, SIZE box);

// Where the icon's top-left goes.
POINT MessageIconPlace();
