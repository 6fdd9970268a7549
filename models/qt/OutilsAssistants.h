#pragma once
// What the three content wizards share: the identifier (upper case, reduced to the characters of
// file names), the position and the anchors, the rows of texts per language, the strip of
// pictures and the editors they open.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <QScrollArea>
#include <QWidget>

#include "models/BlocsContenus.h"

class QComboBox;
class QFormLayout;
class QHBoxLayout;
class QTimer;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class TListeTabStrings;
class TtplBlocQRB;
struct TEditionContenu;

namespace assistants {

class ChampsZone {
public:
    // Adds the rows to `formulaire` and fills them from `edition`; `vertical` adds the vertical
    // anchor; without `etire` the horizontal anchor offers left and right only.
    ChampsZone(QFormLayout* formulaire, const TEditionContenu& edition, bool vertical, bool etire = true);
    // Writes the rows back into `edition`.
    void Applique(TEditionContenu& edition) const;

    QLineEdit* edtId;
    QLineEdit* edtPositionGauche;
    QLineEdit* edtPositionHaut;
    QComboBox* cboAncrageHorizontal;
    QComboBox* cboAncrageVertical = nullptr;
};

// The identifier as the wizards give it back: upper case, then every character other than an
// unaccented letter, a digit, ".", "_" or "-" as "_".
std::string NormaliseIdentifiant(const QString& texte);

// The whole number of an edit; 0 when it holds none (an empty edit).
int EntierOuZero(const QLineEdit* edit);

// One row per language of the dossier, standard languages first then the others, each in the
// dossier's order: the code, then a text edit (when `avecTextes`) and a tooltip edit. Standard
// languages are edited as 8-bit text, the others as UTF-8. Its dialog grows with the rows; one
// that would pass the screen shrinks down to two rows, the others scrolled.
class LignesLangues : public QWidget {
    Q_OBJECT
public:
    LignesLangues(bool avecTextes, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // Entry k of a kind fills the k-th row of that kind (empty past the end). `textes` is ignored
    // without text column.
    void Remplit(const contenus::TextesLangues* textes, const contenus::TextesLangues& bulles);
    // Row k of a kind replaces entry k of its kind's list, or is appended past its end.
    void Applique(contenus::TextesLangues* textes, contenus::TextesLangues& bulles) const;

    std::vector<QLineEdit*> Textes;   // empty without text column
    std::vector<QLineEdit*> Bulles;

private:
    std::vector<contenus::LangueRang> lignes_;
    QScrollArea* defilement_;
    QWidget* rangees_;
};

// A strip of pictures in cells, one per entry of a list the owner keeps parallel: a press on a
// picture selects its cell (raised) and calls Clic with its index.
class BandeImages : public QScrollArea {
    Q_OBJECT
public:
    explicit BandeImages(QWidget* parent = nullptr);
    // Appends an empty cell and gives its picture, which the owner loads.
    QLabel* Ajoute(const std::string& bulle);
    void Retire(int indice);
    // The selected cell's index, -1 when none.
    int Selection() const;
    void Selectionne(int indice);
    // Moves the selected cell: to the start (0), one back (-1), one forward (1) or to the end (2),
    // as DeplaceDans; false without selection.
    bool Deplace(int vers);
    // Lays the cells out from the left: each `largeur` x `hauteur` followed by `intervalle`; with
    // a width of 0 each cell takes its picture's size and the strip the tallest height (at least
    // 20). The strip is scrolled back to its origin. It takes the cells' height, less what would
    // make its window higher than the screen's available area: taller cells then scroll.
    void Dispose(int largeur, int hauteur, int intervalle);

    // The row of the list's commands: add, modify, delete, then the four moves, each of which
    // calls `deplace` with its direction (0, -1, 1, 2).
    QHBoxLayout* Commandes(const std::function<void(int)>& deplace);

    std::vector<QFrame*> Panneaux;
    std::vector<QLabel*> Images;
    std::function<void(int)> Clic;
    QPushButton* btnAjouterArticle;
    QPushButton* btnModifierArticle;
    QPushButton* btnSupprimerArticle;
    QPushButton* btnPositionDebut;
    QPushButton* btnReculeUn;
    QPushButton* btnAvanceUn;
    QPushButton* btnPositionFin;

private:
    QWidget* bande_;
    QFrame* selection_ = nullptr;
};

// Moves entry i of the list: to the start (0), one back (-1, nothing at the start), one forward
// (1, nothing at the end) or to the end (2).
template <class T>
void DeplaceDans(std::vector<T>& v, size_t i, int vers)
{
    const auto position = v.begin() + static_cast<long>(i);
    if (vers == 0)
        std::rotate(v.begin(), position, position + 1);
    else if (vers == -1 && i > 0)
        std::iter_swap(position, position - 1);
    else if (vers == 1 && i + 1 < v.size())
        std::iter_swap(position, position + 1);
    else if (vers == 2)
        std::rotate(position, position + 1, v.end());
}

// Shows the picture file (8-bit path) in the label; false, after the loader's message in an
// information box, when it cannot be loaded.
bool ChargeImage(QLabel* image, const std::string& chemin);

// The one-shot 200 ms timer of a dialog, running `action` when it fires; not started.
QTimer* Minuterie200(QObject* dialogue, std::function<void()> action);

// The editors the wizards open, through the editors registered for the inspector: each edits
// `valeur` in place and answers true on OK.
bool EditeTaches(QWidget* proprietaire, TtplBlocQRB* bloc, std::string& valeur);
bool EditeTableAide(QWidget* proprietaire, TtplBlocQRB* bloc, std::string& valeur);
bool EditeRaccourci(QWidget* proprietaire, std::string& valeur);
// The formula editor offered the zones of the current document (sorted by identifier): the value
// zones of the forms of the data screens, or with `style` the label zones too, from every screen,
// in its style mode.
bool EditeFormule(QWidget* proprietaire, bool style, std::string& valeur);

} // namespace assistants
