/*
 * Lays out a label and an edit for each language code and moves texts in and out by position.
 * Entry i of codes_, of edits_ and of the text vectors belongs to the same language, so callers
 * must keep the order of the codes given to the constructor.
 */
#include "database/qt/LignesLangues.h"
#include "platform/qt/TexteQt.h"

#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

TLignesLangues::TLignesLangues(const std::vector<std::string>& codes, QWidget* parent) : QWidget(parent), codes_(codes)
{
    auto* grille = new QGridLayout(this);
    grille->setContentsMargins(8, 4, 8, 4);
    grille->setVerticalSpacing(6);
    for (size_t i = 0; i < codes_.size(); ++i) {
        const QString code = plat::Q(codes_[i]);
        auto* l = new QLabel(code);
        l->setFixedSize(50, 20);
        QFont f = l->font();
        f.setPointSize(10);
        l->setFont(f);
        l->setStyleSheet(QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f0f0f0, "
                                        "stop:1 #c8c8c8); padding-left: 3px"));
        auto* e = new QLineEdit;
        e->setObjectName(code);
        e->setFixedWidth(500);
        grille->addWidget(l, static_cast<int>(i), 0);
        grille->addWidget(e, static_cast<int>(i), 1);
        edits_.push_back(e);
    }
}

void TLignesLangues::FixeTextes(const std::vector<std::string>& textesUtf8)
{
    // Stops at the shorter side: with three rows and two texts the third edit keeps its content,
    // and surplus texts are ignored.
    for (size_t i = 0; i < edits_.size() && i < textesUtf8.size(); ++i)
        edits_[i]->setText(plat::QUtf8(textesUtf8[i]));
}

std::vector<std::string> TLignesLangues::Textes() const
{
    std::vector<std::string> t;
    // Blank edits are included, so the result has as many entries as Codes().
    for (const QLineEdit* e : edits_)
        t.push_back(e->text().toStdString());
    return t;
}
