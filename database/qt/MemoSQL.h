#pragma once
// The SQL memo of the trigger, routine and query editors: a QScintilla editor with SQL colouring
// and CR LF line ends, filled from and read into a body kept with "[CRLF]" line breaks.
#include <string>

class QWidget;
class QsciScintilla;

QsciScintilla* CreeMemoSQL(QWidget* parent = nullptr);
void FixeCorpsMemo(QsciScintilla* memo, const std::string& corps);
std::string LitCorpsMemo(const QsciScintilla* memo);
