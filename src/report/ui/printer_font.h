#pragma once
#include <QFont>

class CProfile;
class QPaintDevice;
class QPrinter;

// The font of the printed reports: the default serif made at the first job, or the
// font the user chose, which is kept in the profile. The session owns it.
class CPrinterFont {
 public:
  explicit CPrinterFont(CProfile& profile) : m_profile(profile) {}

  // At the start of a job: the base font made for this device with its line height and
  // average character width there.
  struct SJobFont {
    int lineHeight;
    int avgCharWidth;
    QFont base;
  };
  SJobFont BeginJob(QPaintDevice* device);

  // A font the user chose (device-independent point size); kept for later jobs.
  void SetChosen(const QFont& font);
  // Stores the chosen font in the profile, for later runs and orvanel-cli.
  void Remember() const;
  // A family for the default font in place of the serif one (orvanel-cli --font).
  void SetFamily(const QString& family);
  bool Chosen() const { return m_chosen; }
  // The page header's font on this device: the printer font, at most 10 points.
  QFont HeaderFont(QPaintDevice* device);
  // The font the font dialog starts from: the chosen one, else the default serif.
  QFont DialogFont();
  void Reset();

 private:
  SJobFont MakeBase(QPaintDevice* device);
  // The font chosen in an earlier run, read once.
  void LoadStored();
  CProfile& m_profile;
  QFont m_chosenFont;
  QString m_family;
  bool m_chosen = false;
  bool m_loaded = false;
  bool m_firstJob = true;
  double m_defaultPoints = 0;
};
