/*
 * Copies a spinner's value into a bound variable on each change, and in the derived class passes a
 * new maximum on to a second spinner.
 */
#include "gw/IntSpinner.h"

#include "gw/GWSpinner.h"

IntSpinner::IntSpinner(GWSpinner* spinner, int& variable) : m_spinner(spinner), m_variable(variable) {}

IntSpinner::~IntSpinner() = default;

void IntSpinner::OnChanged()
{
    m_variable = m_spinner->GetValue();
}

UpperBoundIntSpinner::UpperBoundIntSpinner(GWSpinner* spinner, int& variable, GWSpinner* other, int offset)
    : IntSpinner(spinner, variable), m_other(other), m_offset(offset)
{
}

UpperBoundIntSpinner::~UpperBoundIntSpinner() = default;

void UpperBoundIntSpinner::OnChanged()
{
    // The base must store the value first, since the bound is computed from it: 20 with offset -1
    // gives a maximum of 19.
    IntSpinner::OnChanged();
    m_other->SetBounds(m_other->GetMinValue(), m_variable + m_offset);
}
