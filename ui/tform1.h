// The main window: its controls (inherited, so they read as Edit1, Rval, ...), the editor state,
// and the handlers, each of which passes on to the part of the program that owns that concern.
// Its controls come with their start state (form/form1_controls.h); the constructor binds each
// handler to its control in one place, bindHandlers, and runs FormCreate.
#pragma once

#include "core/editor_state.h"
#include "form/form1_controls.h"

#include <memory>

namespace huemill {

class TForm1 : public Form1Controls {
public:
    explicit TForm1(Application& app);
    ~TForm1();
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    EditorState state;

    void FormCreate();
    void Update();
    Color getActiveSampleColor() const { return state.getActiveSampleColor(); }

    void RvalChange();
    void GvalChange();
    void BvalChange();
    void RScrollBar1Change();
    void gScrollBar1Change();
    void bScrollBar1Change();

    // Target k's radio button and its sample: row k - 1 of kSampleTargets (core/editor_state.h).
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void Shape1MouseDown();
    void Label2Click();
    void Label3Click();
    void SetClrBtnClick();
    void Copy1Click();

    void Button1Click();
    void ScrollBar1Change();

    void EnableLists1Click();
    void AddToLstBtnClick();
    void DelFrLstBtnClick();
    void ComboBox1Click();
    void StringGrid1DblClick();
    void ViewLstBtnClick();
    void matchListEntry();

    void Save1Click();
    void Open1Click();

    void RollUp1Click();
    void StayonTop1Click();
    void DisableHints1Click();
    void CloseBtnClick();
    void Exit1Click();
    void Contents1Click();
    void About1Click();

private:
    // The handler classes, each of one concern, made over this window and its state.
    struct Handlers;

    void bindHandlers();

    std::unique_ptr<Handlers> m_handlers;
};

} // namespace huemill
