#include "benchwindow.h"

#include "app/applicationsetup.h"
#include "app/mainwindow.h"
#include "preview/previewpane.h"
#include "testenvironment.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

void prepareBenchmarkProcess()
{
    prepareTestEnvironment();
    registerPreviewScheme();
}

BenchWindow::BenchWindow(QApplication &app, bool accessible)
{
    // The windows read the application's theme and fonts as they are made.
    setUpApplication(app);
    if (accessible)
        QAccessible::setActive(true);
    m_windows = std::make_unique<ProgramWindows>();
    m_window = m_windows->mainWindow();
}

BenchWindow::~BenchWindow() = default;

bool BenchWindow::show()
{
    m_window->show();
    return QTest::qWaitForWindowExposed(m_window);
}

MainWindow *BenchWindow::window() const
{
    return m_window;
}

CodePane *BenchWindow::code() const
{
    return window()->codePane();
}

PreviewPane *BenchWindow::preview() const
{
    return window()->preview();
}

RefreshCycle *BenchWindow::refresh() const
{
    return window()->refreshCycle();
}
