#pragma once
// "Liste des clés à initialiser à la création d'un enregistrement": for each parent key of the
// target screen's tables (ten at most), the zone of the calling screen that gives its value when
// a record is created. "Continuer APRES initialisation des clés" (1) fills the result list with
// "zone;key" lines of the checked rows that have a zone; "Continuer SANS initialisation des
// clés" or Escape (2) leaves it empty.
#include <array>
#include <string>

#include "platform/qt/DialogueBase.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TListeStrings;
class TListeTabStrings;

class TFenAssistantInitCles : public plat::TDialogueBase {
    Q_OBJECT
public:
    static constexpr int NombreLignes = 10;
    // `zones`: rows beginning with a zone identifier; `memeDocument`: the target screen is in the
    // calling QRB (each key's own zone is then proposed).
    TFenAssistantInitCles(QWidget* proprietaire, bool memeDocument, const TListeTabStrings& zones,
                          TListeStrings& resultat, const TListeStrings& cles);

    void cacChampInialiseOkClick(int ligne);
    void btnOkClick();
    // The information text above the rows (8-bit).
    void AfficheInfos(const std::string& texte);

private:
    TListeStrings& resultat_;

    // The controls, each named after its field; a row's control adds the row's number from 1.
    std::array<QCheckBox*, NombreLignes> cacChampInialiseOk{};
    std::array<QLineEdit*, NombreLignes> edtChampInitialise{};
    std::array<QComboBox*, NombreLignes> cboChampInitialiseAvec{};
    QLabel* blocInfos = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnAnnuler = nullptr;
};
