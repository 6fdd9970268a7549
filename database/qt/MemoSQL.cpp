/*
 * Creates the SQL editor and converts a body between its stored form and the editor's plain text,
 * in one direction by FixeCorpsMemo and back by LitCorpsMemo.
 */
#include "database/qt/MemoSQL.h"

#include <Qsci/qsciscintilla.h>
#include <Qsci/qscilexersql.h>

#include "database/RoutinesBDD.h"
#include "platform/qt/QtPlatform.h"

QsciScintilla* CreeMemoSQL(QWidget* parent)
{
    auto* memo = new QsciScintilla(parent);
    // setLexer does not take ownership, so the memo is the lexer's parent and deletes it.
    memo->setLexer(new QsciLexerSQL(memo));
    memo->setEolMode(QsciScintilla::EolWindows);
    memo->setUtf8(true);
    return memo;
}

void FixeCorpsMemo(QsciScintilla* memo, const std::string& corps)
{
    memo->setText(plat::VersQString(routines_bdd::VersTexte(corps)));
}

std::string LitCorpsMemo(const QsciScintilla* memo)
{
    return routines_bdd::VersCorps(plat::DepuisQString(memo->text()));
}
