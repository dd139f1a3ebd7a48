// The bare page of the web benchmark: it loads every byte the page loads (the module's script
// is imported, nothing of it run) and does nothing else, then says it is ready.
import './tarvelon.js';

const files = ['app.js', 'bridge.js', 'tarvelon.wasm', 'verbes.txt', 'irreguliers.txt'];
await Promise.all(files.map(async (name) => (await fetch(name)).arrayBuffer()));
document.documentElement.dataset.ready = 'true';
