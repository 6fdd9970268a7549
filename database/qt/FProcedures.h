/*
 * Declares a routine editor that plugs into TFenListeRoutines by overriding its index-based
 * accessors. The index passed to them is a position in procedures_, and the description behind
 * bdd_ changes only through Remplace.
 */
#pragma once
// "Procédures/Fonctions": the stored routines of the database description; OK replaces them.
#include <memory>
#include <vector>

#include "database/qt/ListeRoutines.h"

class QComboBox;
class QLabel;
class TGestionnaireBDD;
class TProcedureBDD;

class TFenProcedures : public TFenListeRoutines {
    Q_OBJECT
public:
    // `bdd`: the open dossier's description when null.
    explicit TFenProcedures(QWidget* proprietaire, TGestionnaireBDD* bdd = nullptr);
    // Defined in the source file, where TProcedureBDD is complete, as the unique_ptr elements
    // require.
    ~TFenProcedures() override;

    void cboTypeChange();

protected:
    int Nombre() const override;
    std::string Nom(int i) const override;
    void FixeNom(int i, const std::string& nom) override;
    void AfficheDetail(int i) override;
    void MemoriseDetail(int i) override;
    std::string Corps(int i) const override;
    void FixeCorps(int i, const std::string& corps) override;
    int Ajoute(const std::string& nom) override;
    void Retire(int i) override;
    void VideDetail() override;
    void Remplace() override;
    std::string_view MessageDoublon() const override;

private:
    // Not owned; may be null when no description is open.
    TGestionnaireBDD* bdd_;
    // Working copies of the routines, owned by the window until Remplace moves them out.
    std::vector<std::unique_ptr<TProcedureBDD>> procedures_;

    // The controls, each named after its field.
    QTreeWidget* lstProcedures;
    QComboBox* cboType;
    QLabel* lblTypeReturn;
    QComboBox* cboTypeReturn;
    QLineEdit* edtParametres;
    QComboBox* cboDataAccess;
    QComboBox* cboDeterministic;
    QsciScintilla* memoProcedure;
};

extern TFenProcedures* FenProcedures;
