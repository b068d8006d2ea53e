'use strict';
// What the page keeps on this device between visits: the radio's variant,
// and the ticks of the channel being soldered. A browser that keeps nothing
// (storage turned off, or full) still answers; it only forgets.

const kept = {
  get(name) {
    try {
      return JSON.parse(localStorage.getItem(`delartal-${name}`));
    } catch {
      return null;
    }
  },
  set(name, value) {
    try {
      localStorage.setItem(`delartal-${name}`, JSON.stringify(value));
    } catch {
      // Nowhere to keep it: the page goes on without.
    }
  },
};
