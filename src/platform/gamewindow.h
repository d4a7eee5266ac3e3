#pragma once

#include <QWidget>

// A top-level window of the game: black, in the table's Ming face, a fixed client size in
// twips, centred on the screen when first shown. A window without a close button ignores
// close requests until it lets itself be closed. Enter presses the push button that has the
// focus, as it does in a dialog box.
class GameWindow : public QWidget {
    Q_OBJECT
public:
    GameWindow(int clientWidthTwips, int clientHeightTwips, Qt::WindowFlags flags,
               QWidget* parent = nullptr);

    // A control the player can use: shown (as far as its window goes) and enabled.
    static bool usable(const QWidget* control);

protected:
    void setClosable(bool closable) { closable_ = closable; }
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool closable_ = true;
    bool centred_ = false;
};

// Title bar only: no system menu, close, minimise or maximise button.
constexpr Qt::WindowFlags TitleOnly = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
