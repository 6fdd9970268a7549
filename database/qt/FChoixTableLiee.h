#pragma once
// "Choix de la table liée": the table a secondary-key field points to.
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/DialogueBase.h"

class QListWidget;
class QPushButton;
class TChampBDD;
class TEditIdentifiant;
class TTableBDD;
using TListeChamps = std::vector<std::unique_ptr<TChampBDD>>;
using TListeTables = std::vector<std::unique_ptr<TTableBDD>>;

class TFenChoixTableLiee : public plat::TDialogueBase {
    Q_OBJECT
public:
    TFenChoixTableLiee(QWidget* proprietaire, std::string* nom, const TListeTables& tables);

protected:
    bool ValideOk() override;

private:
    std::string* nom_;

    // The controls, each named after its field.
    QListWidget* lstChoixTables;
    QPushButton* btnOK;
    QPushButton* btnAnnuler;
};

// "Nom champ pour fichiers encapsulés": the name of a group of encapsulated-file fields.
class TFenFichierEncapsule : public plat::TDialogueBase {
    Q_OBJECT
public:
    TFenFichierEncapsule(QWidget* proprietaire, std::string* nom, const TListeChamps& champs);

    // Result when the group exists already.
    static constexpr int ResultatNon = 7;

protected:
    bool ValideOk() override;

private:
    std::string* nom_;
    const TListeChamps& champs_;

    // The controls, each named after its field.
    TEditIdentifiant* edtNomChamps;
    QPushButton* btnOk;
    QPushButton* btnAnnuler;
};

extern TFenChoixTableLiee* FenChoixTableLiee;
extern TFenFichierEncapsule* FenFichierEncapsule;
