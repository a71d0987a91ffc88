/*
 * Shows one picture file in a scroll area and lets the user zoom, copy or open it. show_file
 * remembers the path and loads the picture into the inner widget, which scales it when painting;
 * the menu's file actions work on the remembered path, not on the scaled view. Zooming changes
 * nothing but the widget's minimum size, and the scroll area does the rest.
 */
#include "ui/core/picture_window.h"

#include <QPainter>
#include <QScrollArea>
#include <QWheelEvent>

#include "core/files/save_name.h"
#include "core/host.h"
#include "platform/files/file_operations.h"
#include "platform/text/error.h"
#include "ui/core/file_dialogs.h"
#include "ui/widgets/widgets.h"

namespace quarn {
namespace {

constexpr int kWindowSize = 400;
constexpr int kZoomStep = 100;

QImage load_picture(FileSystem& files, const Path& file) {
  try {
    // Data that is no picture gives a null QImage without throwing, so it ends up the same way as
    // a file that cannot be read.
    return QImage::fromData(QByteArray::fromStdString(read_file(files, file)));
  } catch (const Error&) {
    // A record without a picture is nothing to complain of.
    return {};
  }
}

}  // namespace

class PictureWindow::Image : public QWidget {
 public:
  Image() { setObjectName("picture20080622"); }

  bool empty() const { return picture_.isNull(); }
  void set_picture(QImage picture) {
    picture_ = std::move(picture);
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (empty()) return;
    // Fits the picture into the widget without distortion: 800 x 400 in a widget of 400 x 400 is
    // drawn as 400 x 200, with equal space above and below.
    QRect place(QPoint(), picture_.size().scaled(size(), Qt::KeepAspectRatio));
    place.moveCenter(rect().center());
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(place, picture_);
  }

 private:
  QImage picture_;
};

PictureWindow::PictureWindow(Context& context)
    : Dialog("editdbfformpicture", {}), context_(context), area_(new QScrollArea), image_(new Image) {
  // The user is typing in the table when a picture appears.
  setAttribute(Qt::WA_ShowWithoutActivating);
  area_->setFrameShape(QFrame::NoFrame);
  area_->setWidgetResizable(true);
  area_->setWidget(image_);
  setLayout(vbox({area_}));
  layout()->setContentsMargins({});
  set_initial_size(kWindowSize, kWindowSize);

  set_popup(image_, [this] { return popup_entries(); });
  // Resizing the window drops the zoom, and the picture fits the window again.
  on_event(this, QEvent::Resize, [this] { image_->setMinimumSize(0, 0); });
  intercept_event(image_, QEvent::Wheel, [this](QEvent& event) {
    zoom(static_cast<QWheelEvent&>(event).angleDelta().y());
    // Consumes the event, so the scroll area does not scroll on the same turn of the wheel.
    return true;
  });
}

void PictureWindow::show_file(const Path& file, std::string_view caption) {
  file_ = file;
  image_->set_picture(load_picture(context_.files, file));
  set_title(this, caption);
}

// The scroll area keeps the image at least as large as the window.
void PictureWindow::zoom(int pixels) {
  // Works from the current size: an image 500 pixels wide gets a minimum of 600 from one step in,
  // and of 400 from one step out. The lower bound of zero keeps repeated steps out from asking for
  // a negative size.
  image_->setMinimumSize((image_->size() + QSize(pixels, pixels)).expandedTo({0, 0}));
}

MenuEntries PictureWindow::popup_entries() {
  if (image_->empty()) return {};
  return {
      {"复制图片名信息"_gbk, [this] { set_clipboard_text(file_.text()); }},
      {"将图片另存为"_gbk, [this] { savetoanotherpicture(); }},
      {"系统默认应用程序打开"_gbk, [this] { openthispicture(); }},
      {"放大"_gbk, [this] { zoom(kZoomStep); }},
      {"缩小"_gbk, [this] { zoom(-kZoomStep); }},
  };
}

void PictureWindow::savetoanotherpicture() {
  const std::string extension = file_.extension();
  // Offers just the extension of the shown file, since the bytes are copied without conversion.
  const std::string filter = "图片文件("_gbk + extension + "):" + extension;
  const Path typed = GetFileName(context_, filter, "另存为一个图片文件"_gbk, FileUse::Save);
  const SaveName name = chkfilename(context_, typed, {}, Buttons::YesNoCancel);
  // Without an accepted name nothing is copied.
  if (!name) return;
  try {
    copy_file(context_.files, file_, name.file);
    show_message("已另存为文件:"_gbk + name.file.text());
  } catch (const Error& error) {
    show_message(error.text(), Icon::Stop);
  }
}

void PictureWindow::openthispicture() {
  if (!context_.host.open_with_desktop(context_.files.locate(file_))) {
    show_message(file_.text() + "\n" + "无法被打开"_gbk);
  }
}

}  // namespace quarn
