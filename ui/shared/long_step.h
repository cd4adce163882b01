// Steps that may take long on a large job: run off the window's thread, under the busy cursor and
// with a status text once they last, while the window keeps painting and holds the user's input.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

class QWidget;

namespace ui {

// Runs the work on a worker thread and returns once it has ended; its exception, if any, is
// thrown here. Meanwhile the window's thread paints and runs its timers, but takes no input: the
// user's keys and clicks wait, in order, until the step is done, so that nothing the work reads
// can change under it. The work must therefore only read what the window holds, and leave every
// change to the caller, after it returns. The status names the step («Расчет…»); it shows over
// the window when the step lasts more than half a second.
void RunLongStep(QWidget* window, const QString& status, const std::function<void()>& work);

// The same for a work that gives a result.
template <typename TWork>
[[nodiscard]] std::invoke_result_t<TWork> RunLongStep(
    QWidget* window, const QString& status,
    TWork&& work) requires(!std::is_void_v<std::invoke_result_t<TWork>>) {
  std::optional<std::invoke_result_t<TWork>> result;
  RunLongStep(window, status, std::function<void()>([&result, &work] { result.emplace(work()); }));
  return std::move(*result);
}

}  // namespace ui
