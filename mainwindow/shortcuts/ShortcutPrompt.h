// The question about modified shortcuts that the main window asks on its way out, as a plain function over
// the manager: the names of the modified shortcuts in list order go to the asker (the prompt dialog), and
// its answer is carried out. Yes saves every shortcut still modified; No drops the collected ones' changes;
// Cancel changes nothing at all. After Yes or No, shortcuts that were never stored are removed when the
// manager keeps its shortcuts only for this session, and the current index stays within the list.
// UI thread.
#pragma once

#include <functional>
#include <string>
#include <vector>

// The asker answers as the prompt dialog does: IDOK (1) for Yes, IDNO, IDCANCEL. With no modified shortcut
// nothing is asked and the answer is IDOK.
using ShortcutPromptAsker = std::function<int(const std::vector<std::wstring>& modifiedNames)>;

int PromptSaveShortcuts(const ShortcutPromptAsker& ask);
