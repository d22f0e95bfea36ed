#pragma once

// A counting semaphore over SDL's: the loading thread's queues and the
// package file wait on it.

struct SDL_semaphore;

class Semaphore {
public:
    explicit Semaphore(unsigned initial);
    ~Semaphore();
    Semaphore(const Semaphore&) = delete;
    Semaphore& operator=(const Semaphore&) = delete;

    // Blocks until the value is positive, then decrements it.
    void Wait();
    // Increments the value, waking one waiter.
    void Post();
    unsigned Value() const;

private:
    SDL_semaphore* m_semaphore;
};
