#pragma once
// The main window on a scratch dossier (tests/shell/qt/FenPrincDossier.h) with the step editors
// registered and the step fixtures of tests/data/steps copied into system/config.
#include <QApplication>
#include <QComboBox>
#include <QTreeWidget>
#include <string>

#include "shell/qt/FenPrincDossier.h"
#include "steps/qt/EditeursTraitementQt.h"
#include "support/TestSupport.h"

namespace vttest {

class EditeursEtapes : public FenPrincDossier {
protected:
    void SetUp() override
    {
        InscritEditeursTraitementQt();
        FenPrincDossier::SetUp();
        for (const char* f : {"agenda.qrb", "planning.qrb", "cube.qrb"})
            WriteBytes(config / f, Fixture(f));
        fen->show();
    }
    static std::string Fixture(const std::string& nom) { return ReadBytes(DataDir() / "steps" / nom); }
    std::string Lu(const std::string& nom) const { return ReadBytes(config / nom); }
    // The saved file compared with the expected one.
    void Compare(const std::string& nom, const std::string& attendu)
    {
        EXPECT_EQ(Lu(nom), Fixture(attendu)) << attendu;
    }
    template <class T>
    T* Editeur() const
    {
        return fen->findChild<T*>();
    }
    // Selects exactly the rows of the list view.
    static void SelectionneLignes(QTreeWidget* vue, std::initializer_list<int> lignes)
    {
        vue->clearSelection();
        for (int l : lignes)
            vue->topLevelItem(l)->setSelected(true);
        vue->setCurrentItem(vue->topLevelItem(*lignes.begin()), 0, QItemSelectionModel::NoUpdate);
    }
};

} // namespace vttest
