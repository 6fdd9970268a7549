#pragma once
// The lists of help tables and of combo lists of an owner block, and the choice of the one
// associated with an element. Both kinds share the dialogs; a TGenreBloc says what differs.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/qt/DialogueBase.h"

class QComboBox;
class QPushButton;
class QTimer;
class QTreeWidget;
class TGroupeRadio;
class TtplBlocQRB;

struct TGenreBloc {
    // Lists of all blocks.
    std::string_view TitreListe;
    const char* NomListe;
    std::array<const char*, 3> NomsBoutons;
    std::array<std::string_view, 3> Bulles;
    std::string_view QuestionSuppression;   // "%s": the name
    // Association.
    std::string_view TitreAssociation;
    const char* NomChoix;
    std::string_view LibelleChoix;
    std::string_view TitreGroupe;
    std::string_view LibelleAjout;
    std::string_view BulleModification;
    // Help tables: no entry at all without a block, creation offered by itself, and a question
    // before a new block becomes the choice; combo lists: the new block is chosen at once.
    bool AideAutomatique;
    std::string_view QuestionAssociation;   // "%s": the new name
    std::string_view TitreQuestionAssociation;
    // The model and the properties dialog (true on OK; `retour` receives the saved name).
    std::vector<std::string> (*Noms)(const TtplBlocQRB&);
    TtplBlocQRB* (*Cherche)(const TtplBlocQRB&, std::string_view);
    std::function<bool(QWidget*, TtplBlocQRB&, const std::string*, std::string&)> Proprietes;
};

class TFenListeToutesBlocs : public plat::TDialogueBase {
    Q_OBJECT
public:
    TFenListeToutesBlocs(QWidget* proprietaire, TtplBlocQRB* bloc, const TGenreBloc& genre);

private:
    void Remplit();
    std::string NomSelectionne(bool& trouve) const;
    void Ajoute();
    void Modifie();
    void Supprime();

    TtplBlocQRB* bloc_;
    const TGenreBloc& genre_;

protected:
    // The controls, each named after its field.
    QTreeWidget* lstBlocs;
    QPushButton* btnAjouter;
    QPushButton* btnModifier;
    QPushButton* btnSupprimer;
    QPushButton* btnOK;
};

class TFenAssociationBloc : public plat::TDialogueBase {
    Q_OBJECT
public:
    // `nom`: the caller's name, read now and written on OK ("" for none).
    TFenAssociationBloc(QWidget* proprietaire, TtplBlocQRB* bloc, std::string* nom, const TGenreBloc& genre);

    QTimer* Timer = nullptr;

protected:
    bool ValideOk() override;

private:
    void Remplit(bool selon);
    void AppliqueEtat();
    void ChoixChange();
    void Ajoute();
    void Modifie();
    std::string Choisi() const;

    TtplBlocQRB* bloc_;
    std::string* nom_;
    std::string choix_;
    const TGenreBloc& genre_;

protected:
    // The controls, each named after its field.
    QComboBox* cboBlocs;
    TGroupeRadio* grpTypeAssociation;
    QPushButton* btnAjouter;
    QPushButton* btnModifier;
    QPushButton* btnOK;
    QPushButton* btnAnnuler;
};

const TGenreBloc& GenreAide();
const TGenreBloc& GenreCombo();

// The lists of help tables and combo lists: "Liste des tables d'aide", "Sélection tables d'aide",
// "Liste des combos", "Association des données contenues dans la boîte combo".
class TFenListeToutesAides : public TFenListeToutesBlocs {
    Q_OBJECT
public:
    TFenListeToutesAides(QWidget* proprietaire, TtplBlocQRB* bloc);
};
class TFenListeToutesCombos : public TFenListeToutesBlocs {
    Q_OBJECT
public:
    TFenListeToutesCombos(QWidget* proprietaire, TtplBlocQRB* bloc);
};
class TFenListeTablesAide : public TFenAssociationBloc {
    Q_OBJECT
public:
    TFenListeTablesAide(QWidget* proprietaire, TtplBlocQRB* bloc, std::string* nom);
};
class TFenListeTablesCombo : public TFenAssociationBloc {
    Q_OBJECT
public:
    TFenListeTablesCombo(QWidget* proprietaire, TtplBlocQRB* bloc, std::string* nom);
};

// Registers the association dialogs for the inspector rows and the lists for the structure view.
void InstalleEditeursAidesCombos();
