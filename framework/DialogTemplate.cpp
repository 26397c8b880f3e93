#include "framework/DialogTemplate.h"

namespace {

void PutDword(std::vector<WORD>& words, DWORD value)
{
    words.push_back(LOWORD(value));
    words.push_back(HIWORD(value));
}

void PutText(std::vector<WORD>& words, const std::wstring& text)
{
    for (const wchar_t c : text)
        words.push_back(static_cast<WORD>(c));
    words.push_back(0);
}

} // namespace

CDialogTemplate::CDialogTemplate(const DialogFrame& frame)
{
    m_words.reserve(32 + frame.caption.size() + frame.face.size());
    m_words.push_back(1);      // dlgVer
    m_words.push_back(0xFFFF); // signature: the extended form
    PutDword(m_words, 0);      // helpID
    PutDword(m_words, frame.exStyle);
    PutDword(m_words, frame.style);
    m_words.push_back(0); // no items
    for (const short value : {frame.x, frame.y, frame.width, frame.height})
        m_words.push_back(static_cast<WORD>(value));
    m_words.push_back(0); // no menu
    m_words.push_back(0); // the dialog class
    PutText(m_words, frame.caption);
    // The font fields follow DS_SETFONT alone (DS_SHELLFONT includes it); DS_FIXEDSYS by itself adds none.
    if (frame.style & DS_SETFONT) {
        m_words.push_back(frame.pointSize);
        m_words.push_back(FW_NORMAL);
        m_words.push_back(MAKEWORD(FALSE, DEFAULT_CHARSET)); // italic, charset
        PutText(m_words, frame.face);
    }
}
