// A dialog template built in code. The system's dialogs carry no controls in their templates (every control
// is created in code), so a template here is only the frame: styles, position and size in dialog units,
// caption and font. It is laid out as an extended template (DLGTEMPLATEEX) in memory that the object owns.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

struct DialogFrame
{
    DWORD style = WS_POPUP | DS_SETFONT | DS_FIXEDSYS;
    DWORD exStyle = 0;
    // Position and size in dialog units.
    short x = 0;
    short y = 0;
    short width = 0;
    short height = 0;
    std::wstring caption;
    // Used when the style has DS_SETFONT or DS_SHELLFONT.
    WORD pointSize = 8;
    std::wstring face = L"MS Shell Dlg";
};

class CDialogTemplate
{
public:
    explicit CDialogTemplate(const DialogFrame& frame);

    const DLGTEMPLATE* Get() const noexcept { return reinterpret_cast<const DLGTEMPLATE*>(m_words.data()); }

private:
    // DWORD-aligned words, as the dialog manager wants the template.
    std::vector<WORD> m_words;
};
