#pragma once
// The menu wizard: the zone's identifier, position and anchors, the menu's type and theme, and
// the tree of its articles. Article commands change the model at once; the zone's settings,
// the type and the theme wait for OK. In insertion mode only the tree can be changed, and a new
// article runs the task given in LienInsertion.
#include <memory>
#include <string>

#include "platform/qt/DialogueBase.h"
#include "models/qt/OutilsAssistants.h"

class QComboBox;
class QFormLayout;
class QLabel;
class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class TStrDlgItemMenu;
class TStrDlgMenu;
struct TEditionContenu;

class TFenAssistantMenu : public plat::TDialogueBase {
    Q_OBJECT
public:
    TFenAssistantMenu(QWidget* proprietaire, TEditionContenu& edition, TStrDlgMenu& menu, int modeInsertion = 0);

    int ModeInsertion;
    std::string LienInsertion;
    std::string TexteInsertion;
    std::string IdInsertion;

    void btnAjouterArticleClick();
    void btnAjouteArticleEnfantClick();
    void btnModifierArticleClick();
    void btnSupprimerArticleClick();
    // Moves the selected article within its siblings: to `vers` (0 first, -1 up, 1 down, 2 last).
    void Deplace(int vers);
    void TimerTimer();
    // The article of a tree node.
    static TStrDlgItemMenu* Article(const QTreeWidgetItem* noeud);

protected:
    bool ValideOk() override;

private:
    void AfficheArbre();
    void AjouteNoeudsEnfants(QTreeWidgetItem* noeud, TStrDlgItemMenu& article);
    void DecoreNoeud(QTreeWidgetItem* noeud, const TStrDlgItemMenu& article) const;
    bool EditeArticle(TStrDlgItemMenu* article, bool nouveau);
    void InitialiseArticle(TStrDlgItemMenu& article) const;
    void Ajoute(TStrDlgItemMenu* parent);
    void Selectionne(const TStrDlgItemMenu* article);
    void ActualiseAncrageVertical();
    TEditionContenu& edition_;
    TStrDlgMenu& menu_;
    QFormLayout* formulaire_;

    // The zone's rows (identifier, position, anchors), their controls named after their fields.
    std::unique_ptr<assistants::ChampsZone> Champs;
    // The controls, each named after its field.
    QTimer* Timer;
    QComboBox* cboTypeMenu;
    QComboBox* cboThemeAssocie;
    QLabel* lblThemeAssocie;
    QTreeWidget* TWCriteres;
    QPushButton* btnAjouterArticle;
    QPushButton* btnAjouteArticleEnfant;
    QPushButton* btnModifierArticle;
    QPushButton* btnSupprimerArticle;
    QPushButton* btnPositionDebut;
    QPushButton* btnMonteUn;
    QPushButton* btnDescendUn;
    QPushButton* btnPositionFin;
};
