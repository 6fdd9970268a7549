// The step editors show their texts as they stand: the check boxes show their "&" and carry no
// shortcut.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QKeySequence>

#include <string>

#include "steps/qt/FAssistantAgenda.h"
#include "support/EnfantNomme.h"
#include "tests/steps/qt/EditeursEtapes.h"

namespace {

// The text a button shows: a lone "&" marks the next letter and is not shown, "&&" shows "&".
QString TexteAffiche(const QString& texte)
{
    QString r;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        if (texte[i] == QLatin1Char('&') && i + 1 < texte.size())
            ++i;
        r += texte[i];
    }
    return r;
}

class TextesEntiers : public vttest::EditeursEtapes {
protected:
    QWidget* PanneauCentral() const { return vttest::Enfant<QWidget>(*fen, "PanneauCentral"); }
};

TEST_F(TextesEntiers, CheckBoxesShowTheirTextsAsTheyStand)
{
    for (const char* fichier : {"agenda.qrb", "planning.qrb", "cube.qrb"}) {
        SCOPED_TRACE(fichier);
        Ouvre(fichier);
        for (const QCheckBox* b : PanneauCentral()->findChildren<QCheckBox*>())
            EXPECT_TRUE(QKeySequence::mnemonic(b->text()).isEmpty()) << b->objectName().toStdString();
    }
    Ouvre("planning.qrb");
    auto* e = Editeur<TFenAssistantAgenda>();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(TexteAffiche(vttest::Enfant<QCheckBox>(*e, "cacDragDropRessourceOk")->text()).toStdString(),
              "Drag & drop sur une autre ressource autorisé");
    EXPECT_EQ(TexteAffiche(vttest::Enfant<QCheckBox>(*e, "cacDragDropInterditOk")->text()).toStdString(),
              "Drag & drop et redimensionnement interdits");
}

} // namespace
