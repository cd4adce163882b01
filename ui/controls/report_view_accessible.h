// What a screen reader reads of the memo's text view: its whole text, the caret and the selection.
#pragma once

namespace ui {

// Makes Qt's accessibility give every TReportView the interface of an editable text; once per
// run, however often it is called.
void InstallReportViewAccessibility();

}  // namespace ui
