#pragma once
// Editor of the value assignment task (kind 23): an ordered list of (target zone, value formula)
// rows stored as ValeurAAffecter<n>, and a condition of the whole task; and the dialog that
// edits one row.
#include "tasks/qt/FenLienBase.h"

class QComboBox;
class QPlainTextEdit;
class QTreeWidget;

class TFenAffecteValeur : public TFenLienBase {
    Q_OBJECT
public:
    TFenAffecteValeur(QWidget* proprietaire, const std::string* cle, std::string* recepteur);

protected:
    void EcritParametres(TtplBlocQRB& bloc) override;

private:
    // Opens the row dialog on the selected row (`nouvelle`: on an empty row, appended on OK).
    void EditeLigne(bool nouvelle);
    void btnSupprimerClick();

    std::string condition_;
    QTreeWidget* lstValeurs = nullptr;
};

class TFenAffecteValeurPtes : public plat::TDialogueBase {
    Q_OBJECT
public:
    // Both strings are read at opening and written only on OK.
    TFenAffecteValeurPtes(QWidget* proprietaire, std::string* cible, std::string* valeur);

protected:
    bool ValideOk() override;

private:
    std::string* cible_;
    std::string* valeur_;
    std::string copie_;
    QComboBox* cboCible = nullptr;
    QPlainTextEdit* memoValeurAAffecter = nullptr;
};
