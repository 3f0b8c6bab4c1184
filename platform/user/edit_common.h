// What the single-line and the multi-line EDIT control share: their state beside the layout, the
// focus and caret, the end of a mouse drag, and the messages both answer alike. Each field lays
// out, paints and changes its text its own way (edit.cpp, edit_multiline.cpp). Platform-internal.
#pragma once

#include "platform/user/edit_text.h"
#include "platform/user/editlist_host.h"

namespace user::edit {

struct EditCommon : controls::ControlState {
    using ControlState::ControlState;

    DWORD style = 0;
    EditText t;
    bool modified = false;
    bool focused = false;
    bool tracking = false;  // the left button went down in the field and has not come up
    HFONT font;
    int fontHeight = 16;

    bool readOnly() const { return (style & ES_READONLY) != 0; }

    // The caret to the selection's end (when focused); the view scrolled to it and repainted.
    virtual void placeCaret() = 0;
    virtual void repaint() = 0;
    // The clipboard and undo as each field does them (WM_CUT, WM_COPY, WM_PASTE, WM_CLEAR, WM_UNDO).
    virtual void copy() = 0;
    virtual void paste() = 0;
    virtual void clear() = 0;
    virtual void cut() = 0;
    virtual void undo() = 0;

    void onSetFocus();
    void onKillFocus();
    void onButtonUp();
    // Answers the messages both fields handle alike into `result`; false for any other.
    bool handleCommon(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
};

}  // namespace user::edit
