/*
 * Turns mouse events into an item's hover flag and a selection request to its list box, calling
 * GWControl's version first and asking for a repaint last.
 */
#include "gw/GWListBoxItem.h"

#include "app/Application.h"
#include "gw/GWListBox.h"

GWListBoxItem::GWListBoxItem(GWListBox* listBox) : m_listBox(listBox) {}

void GWListBoxItem::MouseOver(Application* application)
{
    GWControl::MouseOver(application);
    m_hovered = true;
    application->Repaint();
}

void GWListBoxItem::MouseOut(Application* application)
{
    GWControl::MouseOut(application);
    m_hovered = false;
    application->Repaint();
}

void GWListBoxItem::MouseReleased(Application* application, MouseButton button)
{
    GWControl::MouseReleased(application, button);
    SelectInList(application);
}

void GWListBoxItem::SelectInList(Application* application)
{
    if (m_listBox != nullptr) {
        // The item leaves its own selected flag alone here and only passes itself to the list.
        m_listBox->SetSelected(this);
    }
    application->Repaint();
}

void GWListBoxItem::Draw(Application*, Graphics*) {}
