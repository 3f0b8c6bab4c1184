// Selecting a panel's entries by template, and templates cut as the template dialog gives them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/listing_records.h"
#include "core/panel_section_text.h"
#include "core/select_template.h"
#include "listing_builders.h"

namespace {

using namespace testsupport;

// A panel on a listing, selected by template.
struct Panel : ListingPanel {
    using ListingPanel::ListingPanel;
    // A value of 1 selects and 0 unselects, and the kind decides whether files or directories are
    // considered. The tests need no real window, so a null handle is passed.
    void select(const char* templ, WORD value, BYTE kind) { selectByTemplate(HWND(), &state, templ, value, kind); }
};

// The listing mixes the parent, directories with and without a dot, and files with and without an
// extension. Selected names are expected in this order.
std::vector<FileEntry> sample() {
    return {dir(".."),         dir("docs"),     dir("old.d"),    entry("readme", "txt"), entry("read", "me"),
            entry("makefile"), entry("a", "c"), entry("b", "c"), entry("ab", "c")};
}

// Name and extension are matched separately. "*" has an empty extension part and so finds just
// "makefile", and "r*" finds nothing because both candidates have extensions. "*.*" does include
// "makefile", since a star also matches an empty extension.
TEST(SelectByTemplate, TheTemplateMatchesNameAndExtensionPartByPart) {
    struct Case {
        const char* templ;
        std::vector<std::string> selected;
    } const cases[] = {
        {"*.txt", {"readme.txt"}},
        {"*", {"makefile"}},
        {"r*", {}},
        {"?.c", {"a.c", "b.c"}},
        {"*.*", {"readme.txt", "read.me", "makefile", "a.c", "b.c", "ab.c"}},
        {"", {}},
    };
    for (const Case& k : cases) {
        // A new panel for each template keeps one row's selection out of the next.
        Panel panel(sample());
        panel.select(k.templ, 1, KIND_FILE);
        EXPECT_EQ(panel.selected(), k.selected) << k.templ;
        // The count is kept in the state apart from the entries' own marks, so both are checked.
        EXPECT_EQ(panel.state.selectedCount, k.selected.size()) << k.templ;
    }
}

// "*.*" covers the directories but leaves ".." out. A selection holds one kind at a time, so
// selecting files afterwards gives 6 and not 8.
TEST(SelectByTemplate, DirectoriesAreSelectedApartFromFilesAndNeverTheParent) {
    Panel panel(sample());
    panel.select("*.*", 1, KIND_DIRECTORY);
    EXPECT_EQ(panel.selected(), (std::vector<std::string>{"docs", "old.d"}));
    EXPECT_EQ(panel.state.selectionKind, KIND_DIRECTORY);
    // Select All right after: files, the directories unselected first.
    panel.select("*.*", 1, KIND_FILE);
    EXPECT_EQ(panel.selected().size(), 6u);
    EXPECT_EQ(panel.selected().front(), "readme.txt");
    EXPECT_EQ(panel.state.selectedCount, 6);
    EXPECT_EQ(panel.state.selectionKind, KIND_FILE);
}

// The count must follow real changes. Three .c files are selected, and unselecting "readme.txt",
// which was not selected, leaves 3. "a.*" then takes out a.c but not ab.c, giving 2.
TEST(SelectByTemplate, UnselectingCountsOnlyWhatWasSelected) {
    Panel panel(sample());
    panel.select("*.c", 1, KIND_FILE);
    panel.select("*.txt", 0, KIND_FILE);
    EXPECT_EQ(panel.state.selectedCount, 3);
    panel.select("a.*", 0, KIND_FILE);
    EXPECT_EQ(panel.selected(), (std::vector<std::string>{"b.c", "ab.c"}));
    EXPECT_EQ(panel.state.selectedCount, 2);
    // Selecting what is selected already counts nothing twice.
    panel.select("*.c", 1, KIND_FILE);
    // Two of the three matches were already selected, so the count rises from 2 to 3 and not to 5.
    EXPECT_EQ(panel.state.selectedCount, 3);

    // A zeroed state has no listing and already reads as KIND_FILE. Asking for directories would
    // therefore reveal a change of kind made before the empty check.
    PanelState empty{};
    selectByTemplate(HWND(), &empty, "*.*", 1, KIND_DIRECTORY);
    EXPECT_EQ(empty.selectionKind, KIND_FILE) << "an empty listing is left alone";
    // A null panel has to be accepted. There is no result to compare, so the test is that the call
    // returns.
    selectByTemplate(HWND(), nullptr, "*.*", 1, KIND_FILE);
}

// Each part is cut on its own, so a long name does not use up the room of the extension. A dot at
// the end is kept.
TEST(CutTemplateParts, ALongerTemplateIsCutToEightAndThreeCharacters) {
    struct Case {
        const char* text;
        const char* cut;
    } const cases[] = {
        {"*.txt", "*.txt"},
        {"abcdefgh.abc", "abcdefgh.abc"},
        {"abcdefghij.t", "abcdefgh.t"},
        {"abcdefghij", "abcdefgh"},
        {"a.abcd", "a.abc"},
        {"abcdefghij.abcd", "abcdefgh.abc"},
        {"x.", "x."},
        {"", ""},
    };
    for (const Case& k : cases) {
        char text[32];
        // The cut is made in place, so the literal is first copied into a writable buffer.
        std::strcpy(text, k.text);
        cutTemplateParts(text);
        EXPECT_STREQ(text, k.cut) << k.text;
    }
    // A hand-edited saved filter: the panel takes it cut.
    alignas(8) PanelState state{};
    // "abcdefghij.t" has twelve characters, as many as a full eight-and-three template. A cut by
    // total length would leave it whole, so this result shows that the parts are cut.
    parseFilterSetting("2abcdefghij.t", state);
    EXPECT_EQ(state.filterMode, FILTER_TEMPLATE);
    EXPECT_STREQ(state.filterText, "abcdefgh.t");
}

}  // namespace
