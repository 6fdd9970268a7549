#pragma once
// The two small dialogs of the Word document task: one merge macro (name, kind, sizes and the
// formula of its replacement) and one further field of a created record with its value. Both
// hand their texts back on OK only and never touch the QRB.
#include <string>

#include "platform/qt/DialogueBase.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class TGroupeRadio;
struct TMacroWord;

class TFenMacroWord : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `macro` is read at opening and written on OK; texts a kind does not set keep their values.
    TFenMacroWord(QWidget* proprietaire, TMacroWord& macro);

protected:
    bool ValideOk() override;

private:
    void AppliqueAffichage();
    void btnValeurClick();

    TMacroWord& macro_;
    std::string valeur_;
    QLabel* lblMacro = nullptr;
    QLineEdit* edtMacro = nullptr;
    TGroupeRadio* grpTypeObjetFusionne = nullptr;
    QWidget* cadreOrigine_ = nullptr;
    TGroupeRadio* grpOrigineImage = nullptr;
    QPushButton* btnValeur = nullptr;
    QPlainTextEdit* memValeur = nullptr;
    QLabel* lblInfosValeurRemplacement = nullptr;
    QLabel* lblInfosTableau = nullptr;
    QLabel* lblLargeurMaximale = nullptr;
    QLineEdit* edtLargeurMaximale = nullptr;
    QLabel* lblCm = nullptr;
    QCheckBox* cacCacherTableauSiAucuneDonnee = nullptr;
    QTimer* Timer = nullptr;
};

class TFenEncapsuleMajZne : public plat::TDialogueBase {
    Q_OBJECT
public:
    // The fields offered are those of `table`; `champ` and `valeur` are written on OK.
    TFenEncapsuleMajZne(QWidget* proprietaire, std::string& champ, std::string& valeur, const std::string& table);

protected:
    bool ValideOk() override;

private:
    std::string& champ_;
    std::string& valeurSortie_;
    std::string valeur_;
    QComboBox* cboChamps = nullptr;
    QPushButton* btnValeur = nullptr;
    QPlainTextEdit* memValeur = nullptr;
    QTimer* Timer = nullptr;
};
