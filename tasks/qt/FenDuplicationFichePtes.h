#pragma once
// Property dialogs of one field's value: the rule of a duplicated field (TFenDuplicationFichePtes,
// also the multi-user rule and the rule of a recurring record), the update of the initial record
// (TFenModificationFichePtes) and the initialisation of an automatically created record's field
// (TFenFicheAutomatiquePtes). Each shows a kind list whose item "Nouvelle valeur" enables the
// value's formula button, and the value in a read-only memo.
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/qt/DialogueBase.h"
#include "tasks/DuplicationFiche.h"

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;
class TtplBlocQRB;

class TFenPtesValeurChamp : public plat::TDialogueBase {
    Q_OBJECT
protected:
    TFenPtesValeurChamp(QWidget* proprietaire, std::string titre);
    // The kinds offered, the one selected, and the value edited (kept by the caller or the
    // derived dialog); then the state rule.
    void Remplit(std::initializer_list<std::string_view> types, int choisi, std::string* valeur);
    bool NouvelleValeurChoisie() const;
    // Opens the formula editor on a copy of the value; on OK the value and the memo change.
    // `zonesEcrans`: the value zones of input screens are offered (sorted when `trie`); `table`:
    // its fields are offered (none when empty), under the caption `titreChamps`.
    void EditeValeur(bool zonesEcrans, bool trie, std::string_view table, std::string_view titreChamps);
    // Run at opening and on every change of the kind.
    virtual void AppliqueEtat();
    virtual void btnNouvelleValeurClick() = 0;

    std::string* valeur_ = nullptr;
    QVBoxLayout* corps_ = nullptr;
    QComboBox* cboType = nullptr;

private:
    QPushButton* btnNouvelleValeur = nullptr;
    QPlainTextEdit* memoNouvelleValeur = nullptr;
    QPushButton* btnOK = nullptr;
};

class TFenDuplicationFichePtes : public TFenPtesValeurChamp {
    Q_OBJECT
public:
    // `regle`: a working copy, changed on OK. `multiUsers`: the multi-user rule; `serveur`: a
    // recurring-record rule (fields only in the formula editor). Both offer two kinds only.
    TFenDuplicationFichePtes(QWidget* proprietaire, TStrChampADupliquerException* regle, std::string table,
                             bool multiUsers, bool serveur);

protected:
    bool ValideOk() override;
    void AppliqueEtat() override;
    void btnNouvelleValeurClick() override;

private:
    QLabel* lblInfoMultiUsers = nullptr;
    TStrChampADupliquerException* regle_;
    std::string copie_;
    std::string table_;
    bool deuxTypes_;
    bool serveur_;
};

class TFenModificationFichePtes : public TFenPtesValeurChamp {
    Q_OBJECT
public:
    TFenModificationFichePtes(QWidget* proprietaire, TStrChampOrigineAModifie* modification, std::string table);

protected:
    bool ValideOk() override;
    void btnNouvelleValeurClick() override;

private:
    TStrChampOrigineAModifie* modification_;
    std::string copie_;
    std::string table_;
};

class TFenFicheAutomatiquePtes : public TFenPtesValeurChamp {
    Q_OBJECT
public:
    // `action` receives the chosen kind's text on OK; `valeur` is the caller's and changes as soon
    // as the formula editor closes with OK.
    TFenFicheAutomatiquePtes(QWidget* proprietaire, TtplBlocQRB* bloc, const std::string& champ, std::string* action,
                             std::string* valeur);

protected:
    bool ValideOk() override;
    void btnNouvelleValeurClick() override;

private:
    std::string* action_;
};

// Edits the field's rule of the list (a copy of it, or a new exact copy) in the rule dialog; on
// OK the earlier rule goes and any other kind than an exact copy is appended, and the edited rule
// is handed back in `regle`. False on cancel.
bool EditeRegleChamp(QWidget* proprietaire, TListeReglesDuplication& regles, const std::string& champ,
                     const std::string& table, bool serveur, TStrChampADupliquerException& regle);
