/*
 * Collects the modified shortcuts, lets the caller's function ask about them, and saves or
 * discards by the answer before unstored shortcuts are cleared away.
 */
#include "mainwindow/shortcuts/ShortcutPrompt.h"

#include "mainwindow/shortcuts/ShortcutRecords.h"
#include "uikit/Services.h"

#include <OrvanScanUI/Shortcuts.h>

#include <windows.h>

namespace {

void RemoveUnstoredShortcuts()
{
    if (!g_shortcuts->IsTemporaryMode())
        return;
    // The index stays put after a deletion because the next shortcut slides into its place: with
    // only the first of three stored, index 1 is deleted twice.
    for (int i = 0; i < g_shortcuts->GetCount();) {
        if (g_shortcuts->IsStored(i)) {
            ++i;
            continue;
        }
        g_shortcuts->DeleteShortcut(i);
        if (g_shortcuts->GetCurrentIndex() == i && i > 0)
            g_shortcuts->SetCurrentIndex(i - 1);
    }
    const int count = g_shortcuts->GetCount();
    if (count > 0 && g_shortcuts->GetCurrentIndex() >= count)
        g_shortcuts->SetCurrentIndex(count - 1);
}

} // namespace

int PromptSaveShortcuts(const ShortcutPromptAsker& ask)
{
    std::vector<std::wstring> names;
    std::vector<int> indices;
    for (const std::wstring& name : ShortcutNamesByPosition()) {
        const std::optional<int> index = FindShortcutByName(name);
        if (index && g_shortcuts->IsModified(*index)) {
            names.push_back(name);
            indices.push_back(*index);
        }
    }
    int answer = IDOK;
    if (!names.empty()) {
        answer = ask(names);
        // Cancel goes back to the window as it was: nothing saved, dropped or removed.
        if (answer == IDCANCEL)
            return answer;
        if (answer == IDOK) {
            for (int i = 0; i < g_shortcuts->GetCount(); ++i) {
                if (g_shortcuts->IsModified(i))
                    g_shortcuts->SaveShortcut(i);
            }
        } else {
            // These indices were taken before the question, so the asker must not add or delete
            // shortcuts. Discarding also has to come before RemoveUnstoredShortcuts, which shifts
            // them.
            for (int index : indices)
                g_shortcuts->DiscardChanges(index);
        }
    }
    RemoveUnstoredShortcuts();
    return answer;
}
