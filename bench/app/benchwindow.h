#pragma once

#include "app/programwindows.h"

#include <memory>

class CodePane;
class MainWindow;
class PreviewPane;
class QApplication;
class RefreshCycle;

// What a benchmark does before it makes its application: the test environment and the preview's page scheme,
// which must be registered before any web engine starts.
void prepareBenchmarkProcess();

// The program's windows for a benchmark of the main window, set up as the program sets them up (the
// application's names, theme and fonts, then every window), with the main window's parts at hand.
class BenchWindow
{
public:
    // With `accessible`, accessibility is active from the start, as under a screen reader.
    explicit BenchWindow(QApplication &app, bool accessible = false);
    ~BenchWindow();

    // Shows the main window and waits until it is on the screen; false when it never gets there.
    bool show();

    MainWindow *window() const;
    CodePane *code() const;
    PreviewPane *preview() const;
    RefreshCycle *refresh() const;

private:
    std::unique_ptr<ProgramWindows> m_windows;
    MainWindow *m_window = nullptr;
};
