#pragma once
// The widget of a design window: a borderless white surface placed on its owner, with its left
// strip (green while the window is active, light grey otherwise), or a one-pixel frame for the
// inner surface of a container. Zones' controls are its children. Header only, so that the
// design controls build it without linking the designer. (Selection, moving, menus and the
// margin panels come with the designer.)
#include <functional>

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include "designer/FenetreIntegree.h"

class TFenetreIntegreeQt : public QWidget, public TFenetreIntegree {
public:
    // Called when the user clicks on a design window (the structure view makes it the active one).
    static std::function<void(TFenetreIntegreeQt*)>& SurClic()
    {
        static std::function<void(TFenetreIntegreeQt*)> f;
        return f;
    }

    TFenetreIntegreeQt(QWidget* proprietaire, int gauche, int haut, int largeur, int hauteur, bool redimensionnable,
                       bool encadree)
        : QWidget(proprietaire), Redimensionnable(redimensionnable)
    {
        Encadree = encadree;
        LargeurBandeGauche = encadree ? 0 : 5;
        setGeometry(gauche, haut, largeur, hauteur);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    ~TFenetreIntegreeQt() override = default;

    int DonneGauche() const override { return x(); }
    int DonneHaut() const override { return y(); }
    int DonneLargeur() const override { return width(); }
    int DonneHauteur() const override { return height(); }
    void Place(int gauche, int haut) override { move(gauche, haut); }
    bool EstVisible() const override { return !isHidden(); }
    void FixeVisible(bool visible) override { setVisible(visible); }
    void Repeint() override { update(); }

    // Background colour of the surface (Windows colour).
    void FixeCouleur(const QColor& c)
    {
        Couleur = c;
        update();
    }

    QColor Couleur = Qt::white;
    bool Redimensionnable;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Couleur);
        if (LargeurBandeGauche > 0)
            p.fillRect(0, 0, LargeurBandeGauche, height(), Actif ? QColor(0x00, 0x80, 0x00) : QColor(0xC0, 0xC0, 0xC0));
        if (Encadree) {
            p.setPen(QColor(0x80, 0x80, 0x80));
            p.drawRect(0, 0, width() - 1, height() - 1);
        }
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        if (SurClic())
            SurClic()(this);
        QWidget::mousePressEvent(e);
    }
};
