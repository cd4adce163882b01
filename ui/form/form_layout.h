// The form description of TForm1: positions, sizes and captions of the window and its controls.
#pragma once

namespace ui {

struct TRect {
  int left;
  int top;
  int width;
  int height;
};

// Positions are relative to the control's parent, in pixels at 96 dots per inch.
struct TFormLayout {
  TRect window;  // outer position; width and height are the client area
  TRect panel;
  TRect grid;
  TRect countField;
  TRect selector;
  TRect button;
  TRect memo;
  int gridColumnWidth;
  int gridRowHeight;
  int countLabelSpacing;  // gap between the label's bottom and the count field
};

inline constexpr TFormLayout kFormLayout{
    .window = {224, 114, 676, 267},
    .panel = {0, 0, 361, 267},
    .grid = {8, 56, 337, 137},
    .countField = {8, 24, 121, 21},
    .selector = {168, 24, 105, 21},
    .button = {128, 208, 75, 25},
    .memo = {361, 0, 315, 267},
    .gridColumnWidth = 64,
    .gridRowHeight = 24,
    .countLabelSpacing = 3,
};

inline constexpr char kCountCaption[] = "Количество треугольников";
inline constexpr char kSelectorCaption[] = "Треугольник";
inline constexpr char kCalculateCaption[] = "Расчет";
inline constexpr char kGridCaption[] = "Вершины треугольника";
inline constexpr char kMemoCaption[] = "Результат расчета";

}  // namespace ui
