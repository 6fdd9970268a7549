#pragma once
// Controls the map, drive and folder task editors build alike: a captioned drop-down list on a
// form row, a list filled and set on a stored value, a titled radio group.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;
class QFormLayout;
class QWidget;
class TGroupeRadio;

// A pick-only list named `nom`, added under its caption as a row of `grille`.
QComboBox* LigneListe(QWidget* parent, QFormLayout* grille, std::string_view libelle, const char* nom);
// The list emptied and filled with the items (sorted byte-wise when `trie`); a non-empty stored
// value selects its item (case ignored), none when it is not offered.
void RemplitEtSelectionne(QComboBox* liste, const std::vector<std::string>& items, bool trie, const std::string& valeur);
// The button beside a read-only memo named `nomMemo` showing `texte`, added to `disposition`.
QPlainTextEdit* LigneBoutonMemo(QWidget* parent, QBoxLayout* disposition, QPushButton* bouton, const char* nomMemo,
                                const std::string& texte);
// A point given by two zones: its check box, then its latitude and longitude zone lists.
struct TPointCarte {
    QCheckBox* Coche;
    QComboBox* Latitude;
    QComboBox* Longitude;
};
TPointCarte AjoutePoint(QWidget* parent, QVBoxLayout* disposition, std::string_view libelle, const char* nomCase,
                        const char* nomLatitude, const char* nomLongitude);
// A radio group named `nom` in a frame titled `titre`, added to `disposition`; item 0 checked.
TGroupeRadio* GroupeRadio(QWidget* parent, QBoxLayout* disposition, std::string_view titre,
                          std::initializer_list<std::string_view> items, int colonnes, const char* nom);

class QLabel;
class TtplBlocQRB;

// Where a map is shown: in an integrated container zone of the page (`MAPConteneurGoogleMaps`)
// or in an external window (the key absent or empty).
struct TAffichageCarte {
    // Builds the radio group and the container list in `disposition`, fills the list with the
    // container zones of the current QRB (sorted) and sets both on the stored task: a task
    // without a container opens on the external window, a new one (null) on the container.
    TAffichageCarte(QWidget* parent, QBoxLayout* disposition, const TtplBlocQRB* bloc);
    // The container row is shown only for the integrated container.
    void AppliqueVisibilite() const;
    bool Integre() const;
    // Integrated container chosen but no zone selected.
    bool ConteneurManquant() const;
    // The selected container, or the key removed for the external window.
    void Ecrit(TtplBlocQRB& bloc) const;

    TGroupeRadio* grpFenetreAffichage;
    QLabel* lblConteneurGoogleMaps;
    QComboBox* cboConteneurGoogleMaps;
};

// The zoom list "1" to "25" under its caption, on the stored zoom, else on "8".
QComboBox* ListeZoom(QWidget* parent, QFormLayout* grille, std::string_view libelle, const std::string& stocke);
