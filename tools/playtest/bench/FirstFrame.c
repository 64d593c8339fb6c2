/* Preloaded by the bench into the game and the peer alike, so that both are timed the same way.
 * It passes each of SDL's calls that put a frame on screen on to SDL, and once the first of them
 * has returned, writes the time on the monotonic clock, in seconds, to the file named by
 * SKILLETMOOR_FIRST_FRAME. The file appears whole, by a rename, or not at all. */
#define _GNU_SOURCE

#include <SDL.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

static atomic_flag noted = ATOMIC_FLAG_INIT;

static void noteFirstFrame(void) {
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    const char* path = getenv("SKILLETMOOR_FIRST_FRAME");
    if (!path || atomic_flag_test_and_set(&noted)) return;
    char part[4096];
    char text[64];
    const int length =
        snprintf(text, sizeof text, "%lld.%09ld\n", (long long)now.tv_sec, now.tv_nsec);
    if (snprintf(part, sizeof part, "%s.part", path) >= (int)sizeof part) return;
    const int file = open(part, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return;
    const int written = (int)write(file, text, (size_t)length);
    if (close(file) == 0 && written == length) rename(part, path);
}

/* The next definition of `name` after ours, which is SDL's. */
static void* real(const char* name) {
    void* function = dlsym(RTLD_NEXT, name);
    if (!function) {
        fprintf(stderr, "The first frame's timer finds no %s to pass on to\n", name);
        abort();
    }
    return function;
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static void (*next)(SDL_Renderer*);
    if (!next) *(void**)&next = real("SDL_RenderPresent");
    next(renderer);
    noteFirstFrame();
}

void SDL_GL_SwapWindow(SDL_Window* window) {
    static void (*next)(SDL_Window*);
    if (!next) *(void**)&next = real("SDL_GL_SwapWindow");
    next(window);
    noteFirstFrame();
}

int SDL_UpdateWindowSurface(SDL_Window* window) {
    static int (*next)(SDL_Window*);
    if (!next) *(void**)&next = real("SDL_UpdateWindowSurface");
    const int result = next(window);
    if (result == 0) noteFirstFrame();
    return result;
}

int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
    static int (*next)(SDL_Window*, const SDL_Rect*, int);
    if (!next) *(void**)&next = real("SDL_UpdateWindowSurfaceRects");
    const int result = next(window, rects, count);
    if (result == 0) noteFirstFrame();
    return result;
}
