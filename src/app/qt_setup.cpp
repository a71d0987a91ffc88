/*
 * Sets the language, icon and quitting behaviour of the whole application, and draws the icon in
 * code so that no image file is needed.
 */
#include "app/qt_setup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPainter>
#include <QTranslator>

namespace quarn {
namespace {

QIcon program_icon() {
  constexpr int kSide = 64;
  QPixmap picture(kSide, kSide);
  picture.fill(QColor(0, 110, 130));
  QPainter painter(&picture);
  QFont font = painter.font();
  font.setBold(true);
  font.setPixelSize(kSide * 3 / 4);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(picture.rect(), Qt::AlignCenter, "Q");
  // Painting must end before the pixmap is handed on, as a pixmap may not be copied while a
  // painter is active on it.
  painter.end();
  return picture;
}

}  // namespace

void set_up_qt(QApplication& qt) {
  QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
  // The application object owns the translator, since installing it does not. If loading fails,
  // Qt's own texts stay untranslated.
  auto* translator = new QTranslator(&qt);
  if (translator->load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator);
  }
  QApplication::setWindowIcon(program_icon());
  QApplication::setDesktopFileName("quarn");
  QApplication::setQuitOnLastWindowClosed(false);
}

}  // namespace quarn
