/*
 * Forwards waiting, posting and reading to one SDL semaphore, which the constructor creates and
 * checks with VERIFY and the destructor destroys.
 */
#include "util/Semaphore.h"

#include <SDL.h>
#include <SDL_thread.h>

#include "util/Verify.h"

Semaphore::Semaphore(unsigned initial) : m_semaphore(SDL_CreateSemaphore(initial))
{
    VERIFY(m_semaphore != nullptr);
}

Semaphore::~Semaphore()
{
    SDL_DestroySemaphore(m_semaphore);
}

void Semaphore::Wait()
{
    SDL_SemWait(m_semaphore);
}

void Semaphore::Post()
{
    SDL_SemPost(m_semaphore);
}

unsigned Semaphore::Value() const
{
    return SDL_SemValue(m_semaphore);
}
