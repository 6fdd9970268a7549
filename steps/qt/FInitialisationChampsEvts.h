#pragma once
// The fields of an agenda's main table set after a drag and drop ("Glisser/lâcher") and at the
// creation of an event from a calling step ("Création"): the list views are the working copy,
// OK rebuilds the editor's two record lists from them. TFenInitialisationChampsEvtsPtes edits
// the value (a formula) of one field.
#include <memory>
#include <string>
#include <vector>

#include "base/ListeStrings.h"
#include "platform/qt/DialogueBase.h"
#include "steps/ParamAgenda.h"

class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class TListeTabStrings;

class TFenInitialisationChampsEvts : public plat::TDialogueBase {
    Q_OBJECT
public:
    TFenInitialisationChampsEvts(QWidget* proprietaire, std::string table, std::vector<TStrChampPostDragDrop>* postDragDrop,
                                 std::vector<TStrChampInitialiseCreation>* creation, std::string dateDebut,
                                 std::string dateFin, std::string heureDebut, std::string heureFin,
                                 std::string codeRessource, const TListeTabStrings* zonesAppelants);

    void RemplitListes();
    void btnModifierDragClick();
    void btnModifierCreationClick();

protected:
    bool ValideOk() override;

private:
    void Modifie(QTreeWidget* liste, bool creation);

    std::string table_;
    std::vector<TStrChampPostDragDrop>* postDragDrop_;
    std::vector<TStrChampInitialiseCreation>* creation_;
    std::string champsAgenda_[5];
    const TListeTabStrings* zonesAppelants_;
    TListeStrings champs_;

    // The controls, each named after its field.
    QTabWidget* PageControl = nullptr;
    QTreeWidget* lstChampsDrag = nullptr;
    QTreeWidget* lstChampsCreation = nullptr;
    QToolButton* btnModifierDrag = nullptr;
    QToolButton* btnModifierCreation = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAnnuler = nullptr;
};

class TFenInitialisationChampsEvtsPtes : public plat::TDialogueBase {
    Q_OBJECT
public:
    TFenInitialisationChampsEvtsPtes(QWidget* proprietaire, std::string* valeur, const TListeTabStrings* lignes,
                                     bool creation);

    void btnNouvelleValeurClick();

private:
    std::string* valeur_;
    const TListeTabStrings* lignes_;
    bool creation_;

    // The controls, each named after its field.
    QPlainTextEdit* memoNouvelleValeur = nullptr;
    QPushButton* btnNouvelleValeur = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAnnuler = nullptr;
};
