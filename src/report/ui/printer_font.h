#pragma once
#include <QFont>

class QPaintDevice;
class QPrinter;

// The font of the printed reports, kept for the run: the default serif made at the
// first job, or the font the user chose.
class CPrinterFont {
 public:
  static CPrinterFont& Instance();

  // At the start of a job: line height and average character width of the device's
  // default font, and the base font made for this device.
  struct SJobFont {
    int lineHeight;
    int avgCharWidth;
    QFont base;
  };
  SJobFont BeginJob(QPaintDevice* device);

  // A font the user chose (device-independent point size); kept for later jobs.
  void SetChosen(const QFont& font);
  // A family for the default font in place of the serif one (orvanel-cli --font).
  void SetFamily(const QString& family);
  bool Chosen() const { return m_chosen; }
  // The font the font dialog starts from: the chosen one, else the default serif.
  QFont DialogFont() const;
  void Reset();

 private:
  QFont m_chosenFont;
  QString m_family;
  bool m_chosen = false;
  bool m_firstJob = true;
  int m_defaultPixelSize = 0;
};
