// The steps of the program's start that stand on their own: the files the
// start writes, the start log and the argument hand-over text.
#pragma once

#include <QString>
#include <QStringList>

// The single-instance key, also written to the start log as the program id.
QString ProgramInstanceKey();
// "7.21.3822"
QString ProgramVersionText();

// The arguments after the program name joined by single blanks.
QString JoinProgramArguments(const QStringList &arguments);
// The arguments with every name of a file made absolute against
// `startFolder`, the working folder the program was started in: the start
// later makes the program's own folder the working folder, and a running
// program that takes a second start's names has a working folder of its
// own. Switches (an argument starting with '-'), empty arguments and
// absolute names stay as they are; the program name (the first) as well.
QStringList AbsoluteProgramArguments(const QStringList &arguments, const QString &startFolder);

// Writes `plugin.ini` (ApplicationPath, MaxImages) as plain key=value lines,
// so a program folder holding "," or ";" is read back unchanged. A folder
// holding a line break or another control character would add lines (keys)
// of its own: it is refused with a line on the standard output, and the file
// stays as it was. False when refused or not written.
bool WritePluginIni(const QString &programFolder);
// The locale an installer language switch selects ("-Lang_DE" -> "de_DE"),
// empty for anything else.
QString InstallerLocale(const QString &languageSwitch);
// Writes `locale` to `language.ini`.
void WriteLanguageIni(const QString &locale);

class QUrl;
using StartPageOpener = bool (*)(const QUrl &address);
// Opens the maker's page named in "settings/link_vornel.ini" of the program
// folder on the first two starts that find an address there, counting them
// in `oem.ini`. Only http and https addresses are ever opened. True when
// the page was handed to `open`.
bool OpenStartPage(const QString &programFolder, StartPageOpener open);
// The desktop's web browser, through the program's one opener (LinkOpener.h).
bool OpenInBrowser(const QUrl &address);

// The product data file: "ProjectData/Vornel Qel.ini" in the home folder
// (platform::HomeFolder, as the settings folder); empty without a home folder.
QString ProductDataFilePath();
// Records the program in the product data file read by the family's other
// programs; nothing without a home folder.
void RegisterProductData(const QString &programFolder);

// Sends everything written to the standard output (C and C++ streams) into
// `startup.log` in the settings folder until RestoreStartupLog.
bool RedirectStartupLog();
void RestoreStartupLog();

// The debug level from which the image library's messages are written: one
// above the engine's default, so a normal run's output holds none of them.
constexpr int kImageLibraryMessageLevel = 2;
// FreeImage's message callback: from kImageLibraryMessageLevel on the
// message, framed by "***" lines, goes to the debug log (the standard
// output, which is the start log during start-up), each message once per
// run; below it nothing. Any thread may call it.
void FreeImageOutputMessage(int format, const char *message);
// Makes FreeImageOutputMessage the one way the image library reports: as
// FreeImage's callback, and for the TIFF library beneath it, whose own
// handlers would write every warning and error straight to standard error.
void InstallImageLibraryMessages();
