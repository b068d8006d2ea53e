'use strict';
// The operator's radios, kept on this device in IndexedDB, each as the core
// takes it ({radio, variant, kolumner, platser}) with the key it is kept
// under, `id`. The last save wins; every other tab of the page is told of
// it. A browser that keeps nothing still edits a radio for the visit, and
// says so.

function radioStore(changedElsewhere) {
  const others = 'BroadcastChannel' in window ? new BroadcastChannel('delartal-radios') : null;
  if (others) others.onmessage = ({data}) => changedElsewhere(data);
  // Where IndexedDB is missing or refused: this visit's radios.
  const visit = new Map();
  let nextInVisit = 1;

  const opened = new Promise((resolve) => {
    let request;
    try {
      request = indexedDB.open('delartal', 1);
    } catch {
      resolve(null);
      return;
    }
    request.onupgradeneeded = () => {
      request.result.createObjectStore('radios', {keyPath: 'id', autoIncrement: true});
    };
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => resolve(null);
    request.onblocked = () => resolve(null);
  });

  // One request in a transaction of its own, answered once it is kept.
  const inStore = (db, mode, act) => new Promise((resolve, reject) => {
    const transaction = db.transaction('radios', mode);
    const request = act(transaction.objectStore('radios'));
    transaction.oncomplete = () => resolve(request.result);
    transaction.onerror = () => reject(transaction.error);
    transaction.onabort = () => reject(transaction.error ?? new Error('Radion kunde inte sparas.'));
  });

  let persisting = null;
  // Asked once, at the first save: a browser may grant it, or ask the
  // operator, or keep the radios only as long as it has room.
  function persist() {
    persisting ??= navigator.storage && navigator.storage.persist
      ? navigator.storage.persist().catch(() => false) : Promise.resolve(false);
    return persisting;
  }

  return {
    async all() {
      const db = await opened;
      return db ? inStore(db, 'readonly', (store) => store.getAll()) : [...visit.values()];
    },
    async get(id) {
      const db = await opened;
      return (db ? await inStore(db, 'readonly', (store) => store.get(id)) : visit.get(id)) ?? null;
    },
    // Keeps `radio`, under its id or a new one, and gives the id.
    async put(radio) {
      persist();
      const db = await opened;
      let id;
      if (db) {
        id = await inStore(db, 'readwrite', (store) => store.put(radio));
      } else {
        id = radio.id ?? nextInVisit++;
        visit.set(id, {...radio, id});
      }
      if (others) others.postMessage(id);
      return id;
    },
    async remove(id) {
      const db = await opened;
      if (db) await inStore(db, 'readwrite', (store) => store.delete(id));
      else visit.delete(id);
      if (others) others.postMessage(id);
    },
    // Where the radios are, in words, and what may clear them.
    async where() {
      if (!(await opened)) {
        return 'Den här webbläsaren låter inte sidan spara radion: den finns bara tills sidan stängs. ' +
          'Ladda ner radion för att behålla den.';
      }
      const lasting = navigator.storage && navigator.storage.persisted
        ? await navigator.storage.persisted().catch(() => false) : false;
      return lasting
        ? 'Radion sparas i den här webbläsaren, på den här enheten, och webbläsaren tar inte bort den ' +
          'av sig själv. Att rensa webbplatsdata tar bort den: ladda ner radion för att ha den i en fil.'
        : 'Radion sparas i den här webbläsaren, på den här enheten. Webbläsaren kan rensa den när ' +
          'utrymmet tar slut, och Safari gör det efter sju dagar utan besök om sidan inte ligger på ' +
          'hemskärmen: ladda ner radion för att ha den i en fil.';
    },
  };
}
