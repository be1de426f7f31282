#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "toolkit/desktop/StartupShow.h"
#include "toolkit/drawing/PixelDensity.h"

// The program's window: a caption, a client area of fixed-place controls, a
// sizeable frame with only the system menu and the close button. It owns the
// focus rules: its own tab order, no control focused once the focused one is
// hidden, the first tab stop focused when it is activated with none focused.
class TForm : public QWidget {
  Q_OBJECT

 public:
  TForm();

  void SetCaption(const std::string& caption);
  void SetClientSize(int width, int height);
  // The icon of the title bar and the taskbar entry from its pictures (files
  // or resources, one a size): read and put up once the window has first been
  // activated, so the first frame does not wait for them.
  void SetIcon(const QStringList& pictures);

  // The window's font height in pixels at 96 dots per inch. It is scaled to the
  // screen's density and decides how the whole layout scales (Density).
  void SetDesignFont(int pixels);
  const toolkit::PixelDensity& Density() const { return density_; }

  // Fires once, before anything of the window is painted: as the window is
  // first shown to be activated; for a window shown without activation, the
  // first time it takes the focus, or, where the window system activates a
  // window only after its first frame, just before that frame is painted.
  std::function<void()> OnFirstActivation;

  // The focused control, or nullptr when the window itself has the focus.
  QWidget* ActiveControl() const;

  // The controls in tab order: the window's own by their numbers, each
  // panel's right after it by theirs.
  std::vector<QWidget*> TabSequence() const;
  // Tab (forward) and Shift+Tab among the shown, enabled tab stops, wrapping.
  void SelectNext(bool forward);

  // Shows the window as the program was asked to at start-up.
  void ShowAsRequested(toolkit::StartupShow request);

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  void setVisible(bool visible) override;
  void showEvent(QShowEvent* event) override;

 private:
  void CentreOnDesktop();
  void FrameStated();
  void Activated();
  void ArrangeFirstScreen();
  void RunFirstActivationHandler();
  void PutUpIcon();
  bool CanTakeTabFocus(QWidget* control) const;

  QStringList iconPictures_;
  toolkit::PixelDensity density_{toolkit::PixelDensity::kDesignDensity, toolkit::PixelDensity::kDesignTextHeight};
  QPoint placedAt_;
  QMargins centredBy_;
  bool shownOnce_ = false;
  bool activatedOnce_ = false;
  bool firstActivationHandled_ = false;
  bool frameStatedBeforeMapping_ = false;
  bool exposePending_ = false;
};
