// The three views of the end conditions: the progress window of one ruler
// (the share met of each active condition and the ruler's place among the
// rulers, the time left), the same window as the evaluation at the game's
// end (a grade per condition and the total score), and the ranking of the
// rulers by one condition at a time; the scores behind the grades; and the
// remaining-time notice of every twelfth month.
//
// Declared here:
//   EndConditionRulers, FillEndConditionRulers, EndConditionValue,
//   EndConditionPercent, EndConditionRank, EndConditionScore, GradeOfScore,
//   GradeText, EndConditionProgressWindow, ShowEndConditionProgress,
//   RulerRankingWindow, ShowRulerRanking, AnnounceRemainingTime
#pragma once

#include <cstdint>

#include "data/end_condition_targets.h"
#include "screens/info_window.h"
#include "ui/picture_button.h"
#include "ui/text_button.h"

// The living rulers the views compare (up to 21, ended by 255), filled by
// the callers of the windows.
extern uint32_t EndConditionRulers[22];
// Fills the list; the number of rulers.
int FillEndConditionRulers();

// A ruler's value for condition kind 0..4: target officers held, target
// cities owned, target items held, formations known besides the first,
// the ruler officer's fame.
int EndConditionValue(int ruler, int kind);
// The share of the condition met, in percent.
int EndConditionPercent(int ruler, int kind);
// 1 + the rulers of the list with a greater value.
int EndConditionRank(int ruler, int kind);
// The evaluation's score of the kind, 0..200.
int EndConditionScore(int ruler, int kind);
// 0..5 for S..E.
int GradeOfScore(int score);
const char* GradeText(int grade);

class EndConditionProgressWindow : public InfoWindow {
public:
    static constexpr int kWidth = 440;
    ~EndConditionProgressWindow() override { EndConditionProgressWindow::Close(); }

    void Create(int ruler, int mode);
    int Close() override;
    void OnEvent(PanelEvent& event) override;
    void PaintContents() override;

    int ruler = 255;
    int mode = 0;  // 0 progress, 1 evaluation
    int activeCount = 0;
    int rows[kEndConditionKinds] = {255, 255, 255, 255, 255};
    int64_t total = 0;  // the evaluation's running total
    PictureButton closeButton;
    TextButton stateButtons[kEndConditionKinds];
};

// The failure notice when no condition is active; else the window.
void ShowEndConditionProgress(int ruler, int mode);

class RulerRankingWindow : public InfoWindow {
public:
    ~RulerRankingWindow() override { RulerRankingWindow::Close(); }

    void Create(int count);
    int Close() override;
    void OnEvent(PanelEvent& event) override;
    void PaintContents() override;
    void DrawList();

    int count = 0;
    int activeCount = 0;
    int rows[kEndConditionKinds] = {255, 255, 255, 255, 255};
    int selected = 0;
    int width = 280;
    PictureButton closeButton;
    ToggleTextButton kindButtons[kEndConditionKinds];
};

// The ranking over the first count rulers of the list.
void ShowRulerRanking(int count);

// At the month start: every twelfth month with time still left, the years
// left and the ranking.
void AnnounceRemainingTime();
